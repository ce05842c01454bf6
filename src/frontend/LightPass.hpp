#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "frontend/LightMap.hpp"
#include "frontend/SdlPtr.hpp"

namespace frontend {

// Darkens the world by the scene's light and lets the lamps glow through: a light map (the ambient
// colour, with each lamp's glow added; see LightMap) multiplied over what the world drew, then a faint
// halo of each lamp added on top, as light in the night air. The map works at half the screen's
// resolution, which the soft glows do not show, and is made again only when the light changes: where
// only some lights moved or faded, only their places in it. On SDL's software
// renderer drawing to its window, the map is multiplied over the window's pixels by WindowPixels: SDL's
// own scaled multiplying copy of the whole screen costs several times as much, and a night in the rain
// draws it every frame.
class LightPass {
  public:
    explicit LightPass(SDL_Renderer* renderer) : renderer_(renderer) {}

    [[nodiscard]] static bool needed(const engine::DrawList& list);
    // The screen's pixels a light may change.
    [[nodiscard]] static SDL_Rect placeOf(const engine::DrawLight& light);
    void apply(const engine::DrawList& list, int width, int height);
    // The memory the map takes, in bytes.
    [[nodiscard]] size_t keptBytes() const {
        return map_.pixels().size() * 4 + (texture_ ? map_.pixels().size() * 4 : 0);
    }
    // The same within `area` of the screen alone.
    void apply(const engine::DrawList& list, int width, int height, const SDL_Rect& area);

  private:
    static constexpr float kHaloStrength = 0.18F;
    static constexpr float kHaloSize = 0.45F;

    // What the map was made from (kept in place, so a steady night allocates nothing).
    struct Made {
        float ambient = -1.0F;
        engine::Color ambientColor;
        engine::Color ambientDark;
        std::vector<engine::DrawLight> lights;

        [[nodiscard]] bool of(const engine::DrawList& list) const {
            return ambient == list.ambient && ambientColor == list.ambientColor &&
                   ambientDark == list.ambientDark && lights == list.lights;
        }
        void take(const engine::DrawList& list) {
            ambient = list.ambient;
            ambientColor = list.ambientColor;
            ambientDark = list.ambientDark;
            lights = list.lights;
        }
    };

    [[nodiscard]] bool prepare(int width, int height);
    void makeMap(const engine::DrawList& list);
    // Whether only lights changed since the map was made, over less than half of it; their places in
    // the map are then in moved_.
    [[nodiscard]] bool lightsMoved(const engine::DrawList& list);
    // The map as a texture of the renderer, for SDL's own multiplying copy.
    [[nodiscard]] SDL_Texture* uploaded();
    void addHalos(const engine::DrawList& list, float darkness);

    SDL_Renderer* renderer_;
    LightMap map_;
    TexturePtr glow_;
    TexturePtr texture_;
    bool textureMade_ = false;
    // The screen's size the map is for.
    int width_ = 0;
    int height_ = 0;
    Made made_;
    std::vector<SDL_Rect> moved_;
};

}  // namespace frontend

#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "frontend/SdlPtr.hpp"

namespace frontend {

// Darkens the world by the scene's light and lets the lamps glow through: a light map (the ambient
// colour, with each lamp's glow added) multiplied over what the world drew, then a faint halo of each
// lamp added on top, as light in the night air. The map works at half the screen's resolution, which
// the soft glows do not show, and is made again only when the light changes. On SDL's software
// renderer drawing to its window, the map is multiplied over the window's pixels by WindowPixels: SDL's
// own scaled multiplying copy of the whole screen costs several times as much, and a night in the rain
// draws it every frame.
class LightPass {
  public:
    explicit LightPass(SDL_Renderer* renderer) : renderer_(renderer) {}

    [[nodiscard]] static bool needed(const engine::DrawList& list);
    void apply(const engine::DrawList& list, int width, int height);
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
    [[nodiscard]] bool readMap();
    void addHalos(const engine::DrawList& list, float darkness);

    SDL_Renderer* renderer_;
    TexturePtr map_;
    TexturePtr glow_;
    // The screen's size the map is for, and the map's own.
    int width_ = 0;
    int height_ = 0;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    Made made_;
    // The map as read back for the window (see WindowPixels), when it has been since it was made.
    std::vector<uint32_t> mapPixels_;
    bool mapRead_ = false;
};

}  // namespace frontend

#pragma once

#include <vector>

#include "engine/render/DrawList.hpp"
#include "frontend/SdlPtr.hpp"

namespace frontend {

// Darkens the world by the scene's light and lets the lamps glow through: a light map (the ambient
// colour, with each lamp's glow added) multiplied over what the world drew, then a faint halo of each
// lamp added on top, as light in the night air. The map is drawn at half the screen's resolution, which
// the soft glows do not show, and doubled to the screen's size without blending; it is made again only
// when the light changes, so a night where only the rain moves multiplies one unscaled map a frame (on
// SDL's software renderer a scaled and blended copy of the whole screen costs several times as much).
class LightPass {
  public:
    explicit LightPass(SDL_Renderer* renderer) : renderer_(renderer) {}

    [[nodiscard]] static bool needed(const engine::DrawList& list);
    void apply(const engine::DrawList& list, int width, int height);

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

    [[nodiscard]] TexturePtr target(int width, int height, SDL_BlendMode blend) const;
    [[nodiscard]] bool prepare(int width, int height);
    void makeMap(const engine::DrawList& list);
    void addHalos(const engine::DrawList& list, float darkness);

    SDL_Renderer* renderer_;
    TexturePtr half_;
    TexturePtr map_;
    TexturePtr glow_;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    Made made_;
};

}  // namespace frontend

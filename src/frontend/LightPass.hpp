#pragma once

#include "engine/render/DrawList.hpp"
#include "frontend/SdlPtr.hpp"

namespace frontend {

// Darkens the world by the scene's light and lets the lamps glow through: a light map (the ambient
// colour, with each lamp's glow added) multiplied over what the world drew, then a faint halo of each
// lamp added on top, as light in the night air. The map works at half the screen's resolution, which
// the soft glows do not show.
class LightPass {
public:
    explicit LightPass(SDL_Renderer* renderer) : renderer_(renderer) {}

    [[nodiscard]] static bool needed(const engine::DrawList& list);
    void apply(const engine::DrawList& list, int width, int height);

private:
  static constexpr float kHaloStrength = 0.18F;
  static constexpr float kHaloSize = 0.45F;

  [[nodiscard]] bool prepare(int width, int height);
  void addHalos(const engine::DrawList& list, float darkness);

  SDL_Renderer* renderer_;
  TexturePtr map_;
  TexturePtr glow_;
  int mapWidth_ = 0;
  int mapHeight_ = 0;
};

}  // namespace frontend

#pragma once

#include "engine/render/DrawList.hpp"
#include "frontend/SdlPtr.hpp"

namespace frontend {

// Darkens the world by the scene's light and lets the lamps glow through: a light map (the ambient
// colour, with each lamp's glow added) multiplied over what the world drew. It works at half the
// screen's resolution, which the soft glows do not show.
class LightPass {
public:
    explicit LightPass(SDL_Renderer* renderer) : renderer_(renderer) {}

    [[nodiscard]] static bool needed(const engine::DrawList& list);
    void apply(const engine::DrawList& list, int width, int height);

private:
    [[nodiscard]] bool prepare(int width, int height);

    SDL_Renderer* renderer_;
    TexturePtr map_;
    TexturePtr glow_;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
};

}  // namespace frontend

#pragma once

#include <SDL.h>

#include "engine/math/Affine2.hpp"
#include "engine/math/Rect.hpp"

namespace frontend {

// Where a box in an item's own units lands on the screen, in the terms SDL_RenderCopyExF takes: an
// unrotated rectangle about the box's screen centre, a clockwise angle and flips. Local y grows
// upwards and a picture's top is at the box's top, so a map that mirrors an axis becomes a flip.
struct ScreenQuad {
    SDL_FRect rect{};
    double angle = 0.0;
    bool flipX = false;
    bool flipY = false;

    [[nodiscard]] static ScreenQuad of(const engine::Affine2& toScreen, const engine::Rect& local);
    [[nodiscard]] bool upright() const;
    [[nodiscard]] SDL_RendererFlip flip() const;
    // The screen pixels the quad may touch.
    [[nodiscard]] SDL_Rect bounds() const;
};

}  // namespace frontend

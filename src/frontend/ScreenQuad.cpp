#include "frontend/ScreenQuad.hpp"

#include <cmath>
#include <numbers>

namespace frontend {

ScreenQuad ScreenQuad::of(const engine::Affine2& toScreen, const engine::Rect& local) {
    // The picture's rightward and downward edges on the screen.
    const engine::Vec2 across = toScreen.applyVector({local.width, 0});
    const engine::Vec2 down = toScreen.applyVector({0, -local.height});
    const engine::Vec2 centre = toScreen.apply(local.center());
    const double radians = std::atan2(across.y, across.x);
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(down.x, down.y);
    ScreenQuad q;
    q.rect = {centre.x - width * 0.5F, centre.y - height * 0.5F, width, height};
    q.angle = radians * 180.0 / std::numbers::pi;
    // After turning by the angle, "down" should point along (-sin, cos); if not, the map mirrors.
    const double along = -std::sin(radians) * down.x + std::cos(radians) * down.y;
    q.flipY = along < 0;
    if (q.flipY && std::abs(std::abs(q.angle) - 180.0) < 1e-3) {
        // A half turn with a vertical flip is a horizontal flip, which the fast upright path can draw.
        q.angle = 0;
        q.flipY = false;
        q.flipX = true;
    }
    if (std::abs(q.angle) < 1e-3) q.angle = 0;
    return q;
}

bool ScreenQuad::upright() const {
    return angle == 0.0 && !flipX && !flipY;
}

SDL_RendererFlip ScreenQuad::flip() const {
    int f = SDL_FLIP_NONE;
    if (flipX) f |= SDL_FLIP_HORIZONTAL;
    if (flipY) f |= SDL_FLIP_VERTICAL;
    return static_cast<SDL_RendererFlip>(f);
}

SDL_Rect ScreenQuad::bounds() const {
    const double r = angle * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(r));
    const double s = std::abs(std::sin(r));
    const double w = rect.w * c + rect.h * s;
    const double h = rect.w * s + rect.h * c;
    const double cx = rect.x + rect.w * 0.5;
    const double cy = rect.y + rect.h * 0.5;
    const int x0 = static_cast<int>(std::floor(cx - w * 0.5));
    const int y0 = static_cast<int>(std::floor(cy - h * 0.5));
    const int x1 = static_cast<int>(std::ceil(cx + w * 0.5));
    const int y1 = static_cast<int>(std::ceil(cy + h * 0.5));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace frontend

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.hpp"

namespace frontend {

// The night's light at half the screen's resolution, worked out in place: the ambient colour, each
// light's soft round glow added to it (bright at the middle, to nearly half at half its radius, out
// at its rim), each channel at most white. Its pixels are in the window's byte order (ARGB8888), ready
// to be multiplied over the screen; a part of it is made again on its own when only some lights move.
class LightMap {
  public:
    // A map for a screen of width x height.
    void resize(int width, int height);
    // Paints the map, or only its part `part` (in the map's own pixels).
    void paint(const engine::DrawList& list, const SDL_Rect* part);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] const std::vector<uint32_t>& pixels() const { return pixels_; }
    // The part of the map a light's glow lies on.
    [[nodiscard]] SDL_Rect glowOf(const engine::DrawLight& light) const;

  private:
    static constexpr int kProfileSteps = 1024;

    void addGlow(const engine::DrawLight& light, const SDL_Rect& part);

    int width_ = 0;
    int height_ = 0;
    float scaleX_ = 0.5F;
    float scaleY_ = 0.5F;
    std::vector<uint32_t> pixels_;
    // The glow's strength by the square of the distance from its middle over its radius's.
    std::array<uint16_t, kProfileSteps + 1> profile_{};
    bool profileMade_ = false;
};

}  // namespace frontend

/*
 * A small colour value for blending by fractions; nothing is clamped, so a fraction outside 0..1
 * can carry channels out of range.
 */
#pragma once

#include <algorithm>

namespace frontend {

// A colour for painting art, channels 0..1.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;

    [[nodiscard]] constexpr Rgb mix(Rgb o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
    }
    [[nodiscard]] constexpr Rgb lighter(double t) const { return mix({1, 1, 1}, t); }
    [[nodiscard]] constexpr Rgb darker(double t) const { return mix({0, 0, 0}, t); }
    // Reads 0xRRGGBB and ignores higher bits: 0xFF8000 gives 1, about 0.502 and 0.
    [[nodiscard]] static constexpr Rgb hex(unsigned v) {
        return {static_cast<double>((v >> 16) & 0xFF) / 255.0, static_cast<double>((v >> 8) & 0xFF) / 255.0,
                static_cast<double>(v & 0xFF) / 255.0};
    }
};

}  // namespace frontend

/*
 * Reads pixels back from an SDL surface as 0 to 255 integers, so that a test can compare one with
 * an expected colour within a tolerance or count those that differ from a background.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <SDL.h>

#include "engine/math/Color.hpp"

namespace testing_support {

// Reading a rendered picture in tests.
struct Rgb8 {
    int r = 0;
    int g = 0;
    int b = 0;
    [[nodiscard]] bool near(const Rgb8& o, int tolerance = 6) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
    [[nodiscard]] static Rgb8 of(const engine::Color& c) {
        // Adding 0.5 before the truncating cast rounds to the nearest: 0.5 gives 128, not 127.
        return {static_cast<int>(c.r * 255.0F + 0.5F), static_cast<int>(c.g * 255.0F + 0.5F),
                static_cast<int>(c.b * 255.0F + 0.5F)};
    }
};

inline Rgb8 pixel(SDL_Surface* s, int x, int y) {
    // Rows lie pitch bytes apart, which can exceed the width times 4; the surface needs 4-byte
    // pixels.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    uint32_t v = 0;
    std::memcpy(&v, row + static_cast<ptrdiff_t>(x) * 4, 4);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

// Pixels inside [x0, x1) x [y0, y1) that differ from `background`.
inline int countOther(SDL_Surface* s, const Rgb8& background, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            n += pixel(s, x, y).near(background) ? 0 : 1;
    }
    return n;
}

}  // namespace testing_support

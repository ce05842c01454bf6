#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace frontend {

// A colour channel of 0..1 as SDL's 0..255.
[[nodiscard]] inline Uint8 colourByte(float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255.0F));
}

}  // namespace frontend

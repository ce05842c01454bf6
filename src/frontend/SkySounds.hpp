#pragma once

#include "frontend/SoundClip.hpp"

namespace frontend {

// The sounds of the sky, made by the synthesiser: the rain's steady hiss with its patter (a loop), a
// firework's whistle as it rises, and its bang with the crackle that follows.
class SkySounds {
  public:
    [[nodiscard]] static SoundClip rain();
    [[nodiscard]] static SoundClip launch();
    [[nodiscard]] static SoundClip bang();
};

}  // namespace frontend

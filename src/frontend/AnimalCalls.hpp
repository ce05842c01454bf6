#pragma once

#include "frontend/SoundClip.hpp"

namespace frontend {

// The farm's animal calls and the interface's click, made by the synthesiser. A hungry animal calls
// plainly; one whose product is ready calls brightly and a little chime follows.
class AnimalCalls {
  public:
    [[nodiscard]] static SoundClip cluck(bool finished);
    [[nodiscard]] static SoundClip moo(bool finished);
    [[nodiscard]] static SoundClip oink(bool finished);
    [[nodiscard]] static SoundClip bleat(bool finished, bool goat);
    [[nodiscard]] static SoundClip click();
};

}  // namespace frontend

#pragma once

#include "frontend/SoundClip.hpp"

namespace frontend {

// The farm's background music: eight gentle bars in C major (C, A minor, F, G, twice) with a
// plucked melody over soft chords and a walking bass, made to loop without a seam.
class MusicTrack {
  public:
    [[nodiscard]] static SoundClip background();
};

}  // namespace frontend

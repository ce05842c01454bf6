#pragma once

#include <vector>

namespace frontend {

// A sound made by the synthesiser: mono samples in -1..1 at the mixer's rate.
struct SoundClip {
    static constexpr int kRate = 44100;
    std::vector<float> samples;
};

}  // namespace frontend

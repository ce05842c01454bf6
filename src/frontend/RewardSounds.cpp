#include "frontend/RewardSounds.hpp"

#include <array>

#include "frontend/Synth.hpp"

namespace frontend {
namespace {

const Timbre kPure{{1.0}};
const Timbre kChime{{1.0, 0.45, 0.2, 0.08}};

// A wooden crack, then the rustle of the leaves as the tree comes down.
SoundClip wood() {
    Synth s(0.9);
    s.noise(0, 0.05, 0.9, 4200, {0.001, 0.03, 0.1, 0.02});
    s.tone(0, 0.12, Synth::glide(420, 180), 0.4, kPure, {0.001, 0.05, 0.2, 0.05});
    s.noise(0.08, 0.75, 0.45, 2600, {0.05, 0.25, 0.4, 0.3});
    s.tone(0.12, 0.25, Synth::glide(110, 60), 0.5, kPure, {0.005, 0.1, 0.2, 0.1});
    return s.finish(0.5);
}

// A deep rumble with stones knocking as they land.
SoundClip stone() {
    Synth s(1.0);
    s.noise(0, 0.6, 0.8, 700, {0.003, 0.15, 0.3, 0.3});
    s.tone(0, 0.4, Synth::glide(90, 45), 0.6, kPure, {0.003, 0.12, 0.2, 0.2});
    for (const double at : {0.25, 0.38, 0.47, 0.6, 0.72})
        s.tone(at, 0.05, Synth::glide(900, 600), 0.25, kPure, {0.001, 0.02, 0.0, 0.02});
    return s.finish(0.55);
}

// A soft thud of earth and a scatter of crumbs.
SoundClip earth() {
    Synth s(0.6);
    s.tone(0, 0.18, Synth::glide(150, 70), 0.6, kPure, {0.002, 0.08, 0.1, 0.08});
    s.noise(0, 0.4, 0.5, 1200, {0.004, 0.1, 0.25, 0.2});
    return s.finish(0.5);
}

}  // namespace

SoundClip RewardSounds::cleared(Material material) {
    switch (material) {
        case Material::Wood:
            return wood();
        case Material::Stone:
            return stone();
        case Material::Earth:
            return earth();
    }
    return earth();
}

SoundClip RewardSounds::levelUp() {
    // A rising arpeggio of a major chord, its top note held and shimmering.
    Synth s(1.3);
    constexpr std::array<double, 4> kNotes{523.25, 659.25, 783.99, 1046.5};
    for (size_t i = 0; i < kNotes.size(); ++i) {
        const double at = 0.11 * static_cast<double>(i);
        const bool top = i + 1 == kNotes.size();
        const double note = kNotes[i];
        s.tone(
            at, top ? 1.0 : 0.3, [note](double) { return note; }, top ? 0.45 : 0.35, kChime,
            {0.005, 0.12, top ? 0.5 : 0.3, top ? 0.5 : 0.1}, top ? 6 : 0, top ? 0.006 : 0);
    }
    return s.finish(0.5);
}

}  // namespace frontend

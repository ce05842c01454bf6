#include "frontend/SkySounds.hpp"

#include <cstdint>

#include "frontend/Synth.hpp"

namespace frontend {
namespace {

// Fixed pseudo-random moments, so the sounds are the same every time they are made.
class Moments {
  public:
    explicit Moments(uint32_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525U + 1013904223U;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1U << 24);
    }

  private:
    uint32_t state_;
};

const Timbre kPure{{1.0}};

}  // namespace

SoundClip SkySounds::rain() {
    constexpr double kLength = 4.0;
    Synth s(kLength);
    // No rise or fall: the clip loops seamlessly.
    const Envelope steady{0.0001, 0.0001, 1.0, 0.0001};
    s.noise(0, kLength, 0.5, 2200, steady);
    s.noise(0, kLength, 0.25, 7000, steady);
    Moments when(0x5EEDU);
    for (int i = 0; i < 90; ++i) {
        const double at = when.next() * (kLength - 0.05);
        s.noise(at, 0.025, 0.35 + 0.4 * when.next(), 5200, {0.001, 0.012, 0.0, 0.005});
    }
    return s.finish(0.45);
}

SoundClip SkySounds::launch() {
    Synth s(0.75);
    s.tone(0, 0.7, Synth::glide(900, 2100), 0.18, kPure, {0.05, 0.2, 0.6, 0.2}, 14, 0.01);
    s.noise(0, 0.7, 0.3, 3000, {0.05, 0.2, 0.4, 0.25});
    return s.finish(0.3);
}

SoundClip SkySounds::bang() {
    Synth s(1.6);
    // A deep thump, then the crackle of the sparks.
    s.noise(0, 0.5, 1.0, 900, {0.002, 0.12, 0.15, 0.3});
    s.tone(0, 0.35, Synth::glide(120, 55), 0.7, kPure, {0.002, 0.1, 0.2, 0.2});
    Moments when(0xF1AEU);
    for (int i = 0; i < 40; ++i) {
        const double at = 0.25 + when.next() * 1.2;
        s.noise(at, 0.015, 0.2 + 0.3 * when.next(), 6000, {0.001, 0.008, 0.0, 0.004});
    }
    return s.finish(0.55);
}

}  // namespace frontend

#pragma once

#include <functional>
#include <vector>

#include "frontend/SoundClip.hpp"

namespace frontend {

// The shape of a note's loudness: a rise, then a fall to `sustain`, held, and a release at the end.
struct Envelope {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.1;
    [[nodiscard]] double at(double t, double length) const;
};

// The colour of a tone: the loudness of its first harmonics.
struct Timbre {
    std::vector<double> harmonics{1.0};
};

// A small additive synthesiser that every game sound is made with: tones whose pitch follows a
// curve (with vibrato), filtered noise, and a resonant filter to shape voices into animal calls.
class Synth {
  public:
    // Pitch in hertz over a tone's life, t from 0 to 1.
    using Pitch = std::function<double(double t)>;

    explicit Synth(double seconds);

    void tone(double start, double length, const Pitch& pitch, double volume, const Timbre& timbre,
              const Envelope& envelope, double vibratoHz = 0, double vibratoDepth = 0);
    // Noise through a one-pole low pass at `cutoffHz`.
    void noise(double start, double length, double volume, double cutoffHz, const Envelope& envelope);
    // Mixes in a band-passed copy of everything so far around `centreHz`, as a mouth shapes a voice.
    void resonate(double centreHz, double q, double gain);
    // Amplitude wobble (a grunt's roughness) over a stretch.
    void tremble(double start, double length, double rateHz, double depth);

    // The clip, its peak brought to `peak`.
    [[nodiscard]] SoundClip finish(double peak) const;
    [[nodiscard]] std::vector<float>& samples() { return samples_; }

    // A glide from one pitch to another.
    [[nodiscard]] static Pitch glide(double from, double to);
    // A rise to `top` at `peakAt`, then a fall to `end`.
    [[nodiscard]] static Pitch arch(double from, double top, double end, double peakAt);

  private:
    std::vector<float> samples_;
};

}  // namespace frontend

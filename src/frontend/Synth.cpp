/*
 * Mixes a sound in a single buffer of float samples. tone() and noise() add to what the buffer
 * holds, resonate() and tremble() rework what has been mixed so far, and finish() copies the
 * result out at a chosen peak. The order of calls matters: a layer added after resonate() is not
 * filtered by it. Times are in seconds, and whatever runs past the end of the buffer is dropped.
 */
#include "frontend/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace frontend {
namespace {

constexpr double kRate = SoundClip::kRate;
constexpr double kTau = 2.0 * std::numbers::pi;

size_t index(double seconds) {
    return static_cast<size_t>(std::max(0.0, seconds) * kRate);
}

}  // namespace

// The release scales whatever level the note has reached, so a note too short for its full shape
// still fades to zero. With the defaults and a length of 0.05, t = 0.005 gives 0.5 from the
// attack, times 0.045 / 0.1, or 0.225. An attack, decay or release of zero skips its division.
double Envelope::at(double t, double length) const {
    if (t < 0 || t > length) return 0;
    double level = sustain;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
    }
    const double left = length - t;
    if (left < release) level *= left / release;
    return level;
}

// The extra sample keeps the buffer from being empty, even for zero seconds.
Synth::Synth(double seconds) : samples_(index(seconds) + 1, 0.0F) {}

void Synth::tone(double start, double length, const Pitch& pitch, double volume, const Timbre& timbre,
                 const Envelope& envelope, double vibratoHz, double vibratoDepth) {
    const size_t first = index(start);
    const size_t count = index(length);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = pitch(t / length) * (1.0 + vibratoDepth * std::sin(kTau * vibratoHz * t));
        // The phase is summed step by step because the pitch moves: computing it as frequency
        // times time would make the wave jump whenever the frequency changed.
        phase += kTau * f / kRate;
        double v = 0;
        for (size_t h = 0; h < timbre.harmonics.size(); ++h) {
            v += timbre.harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
        }
        samples_[first + i] += static_cast<float>(v * volume * envelope.at(t, length));
    }
}

void Synth::noise(double start, double length, double volume, double cutoffHz, const Envelope& envelope) {
    const size_t first = index(start);
    const size_t count = index(length);
    // The share of the way the output moves towards each new sample: 0 at a cutoff of 0, which
    // gives silence, and nearer 1 as the cutoff rises.
    const double k = 1.0 - std::exp(-kTau * cutoffHz / kRate);
    uint32_t seed = 0x2545F491U;
    double low = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        // A fixed seed: the same sound every time it is made.
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        // Maps the 32-bit value to between -1 and 1.
        const double white = static_cast<double>(seed) / 2147483648.0 - 1.0;
        low += k * (white - low);
        const double t = static_cast<double>(i) / kRate;
        samples_[first + i] += static_cast<float>(low * volume * envelope.at(t, length));
    }
}

void Synth::resonate(double centreHz, double q, double gain) {
    // A constant-gain band pass (RBJ's cookbook).
    const double w = kTau * centreHz / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0;
    const double b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w) / a0;
    const double a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& s : samples_) {
        const double x = s;
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        // The filter's history holds y and not this sum, so `gain` never feeds back into the
        // filter.
        s = static_cast<float>(x + gain * y);
    }
}

void Synth::tremble(double start, double length, double rateHz, double depth) {
    const size_t first = index(start);
    const size_t count = index(length);
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The factor swings between 1 and 1 - depth: a depth of 0.4 moves it between 1 and 0.6,
        // starting at 0.8.
        samples_[first + i] *= static_cast<float>(1.0 - depth * 0.5 * (1.0 + std::sin(kTau * rateHz * t)));
    }
}

SoundClip Synth::finish(double peak) const {
    float loudest = 0;
    for (const float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    SoundClip clip;
    clip.samples = samples_;
    // A silent buffer stays as it is, since there is no peak to divide by.
    if (loudest > 0) {
        const auto k = static_cast<float>(peak / loudest);
        for (float& s : clip.samples)
            s *= k;
    }
    return clip;
}

Synth::Pitch Synth::glide(double from, double to) {
    // Equal times give equal ratios, as the ear hears pitch: from 200 to 800, halfway is 400.
    // Neither pitch may be zero.
    return [from, to](double t) { return from * std::pow(to / from, t); };
}

Synth::Pitch Synth::arch(double from, double top, double end, double peakAt) {
    return [=](double t) {
        if (t < peakAt) return from * std::pow(top / from, t / peakAt);
        return top * std::pow(end / top, (t - peakAt) / (1.0 - peakAt));
    };
}

}  // namespace frontend

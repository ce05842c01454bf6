#include "frontend/MusicTrack.hpp"

#include <array>
#include <cmath>

#include "frontend/Synth.hpp"

namespace frontend {
namespace {

constexpr double kBeat = 60.0 / 92.0;
constexpr int kBars = 8;
constexpr double kLength = kBars * 4 * kBeat;

double hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Note {
    double beat;
    double beats;
    int midi;
};

// The melody, beat by beat over the eight bars (MIDI notes; 72 is the C above middle C).
constexpr std::array kMelody{
    Note{0, 1, 76},  Note{1, 1, 79},    Note{2, 1.5, 81},    Note{3.5, 0.5, 79}, Note{4, 1, 76},
    Note{5, 1, 72},  Note{6, 2, 74},    Note{8, 1, 77},      Note{9, 1, 76},     Note{10, 1, 74},
    Note{11, 1, 72}, Note{12, 1, 74},   Note{13, 1, 76},     Note{14, 2, 79},    Note{16, 1, 76},
    Note{17, 1, 79}, Note{18, 1.5, 84}, Note{19.5, 0.5, 81}, Note{20, 1, 79},    Note{21, 1, 76},
    Note{22, 2, 74}, Note{24, 1, 77},   Note{25, 1, 81},     Note{26, 1, 79},    Note{27, 1, 74},
    Note{28, 3, 72},
};

// Chord roots per bar: C, A minor, F, G.
constexpr std::array kChords{std::array{60, 64, 67}, std::array{57, 60, 64}, std::array{53, 57, 60},
                             std::array{55, 59, 62}};

const Timbre kPluck{{1.0, 0.35, 0.12, 0.05}};
const Timbre kPad{{1.0, 0.2, 0.08}};
const Timbre kBass{{1.0, 0.4, 0.1}};

// Notes that ring past the end are folded back to the start, so the loop has no seam.
void foldTail(Synth& s, size_t loopSamples) {
    std::vector<float>& all = s.samples();
    for (size_t i = loopSamples; i < all.size(); ++i)
        all[i - loopSamples] += all[i];
    all.resize(loopSamples);
}

}  // namespace

SoundClip MusicTrack::background() {
    Synth s(kLength + 2.0);
    const auto constant = [](double f) { return [f](double) { return f; }; };
    for (const Note& n : kMelody) {
        s.tone(n.beat * kBeat, n.beats * kBeat + 0.4, constant(hz(n.midi)), 0.32, kPluck,
               {0.01, 0.35, 0.35, 0.3});
    }
    for (int bar = 0; bar < kBars; ++bar) {
        const auto& chord = kChords[static_cast<size_t>(bar % 4)];
        const double at = bar * 4 * kBeat;
        for (const int midi : chord)
            s.tone(at, 4 * kBeat + 0.3, constant(hz(midi)), 0.1, kPad, {0.3, 0.6, 0.7, 0.5});
        for (int beat = 0; beat < 4; beat += 2) {
            const int root = chord[0] - 12 + (beat == 2 ? 7 : 0);
            s.tone(at + beat * kBeat, 1.8 * kBeat, constant(hz(root)), 0.22, kBass, {0.01, 0.3, 0.5, 0.2});
        }
    }
    foldTail(s, static_cast<size_t>(kLength * SoundClip::kRate));
    return s.finish(0.45);
}

}  // namespace frontend

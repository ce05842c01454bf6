/*
 * Builds short sounds by laying tones and noise at set times on a Synth, colouring them with
 * resonances and turning the result into a SoundClip with finish(). A call with its product ready
 * follows the same path with a longer Synth, and adds the shared two-note chime after the
 * resonances and before finish(). Each call makes its own Synth, so no sound state is shared
 * between them.
 */
#include "frontend/AnimalCalls.hpp"

#include "frontend/Synth.hpp"

namespace frontend {
namespace {

const Timbre kReedy{{1.0, 0.6, 0.45, 0.3, 0.2, 0.12, 0.08}};
const Timbre kNasal{{1.0, 0.8, 0.7, 0.5, 0.35, 0.25}};
const Timbre kBell{{1.0, 0.0, 0.25, 0.0, 0.08}};

// Two bright notes after the call: the product is ready.
void chime(Synth& s, double at) {
    // The notes overlap: the first runs from `at` to at + 0.35, the second from at + 0.12 to at +
    // 0.57. Their pitch functions ignore the time given, so each note holds steady.
    const Envelope ding{0.005, 0.25, 0.0, 0.05};
    s.tone(
        at, 0.35, [](double) { return 1318.5; }, 0.22, kBell, ding);
    s.tone(
        at + 0.12, 0.45, [](double) { return 1760.0; }, 0.22, kBell, ding);
}

}  // namespace

SoundClip AnimalCalls::cluck(bool finished) {
    Synth s(finished ? 1.3 : 0.9);
    const Envelope pulse{0.004, 0.05, 0.25, 0.03};
    for (int i = 0; i < 3; ++i) {
        // The short clucks start at 0.02, 0.16 and 0.30, and the last ends at 0.38, before the
        // long one begins at 0.46.
        const double at = 0.02 + i * 0.14;
        s.tone(at, 0.08, Synth::glide(820, 560), 0.5, kReedy, pulse);
        s.noise(at, 0.05, 0.12, 2500, pulse);
    }
    // The long "b-gawk" that ends a cluck.
    s.tone(0.46, 0.32, Synth::arch(650, 1150, 700, 0.35), 0.55, kReedy, {0.01, 0.08, 0.6, 0.12}, 9, 0.03);
    s.resonate(1800, 2.0, 1.2);
    if (finished) chime(s, 0.85);
    return s.finish(0.6);
}

SoundClip AnimalCalls::moo(bool finished) {
    // The voice ends at 0.02 + 1.3 = 1.32, just before the chime's start at 1.35; the longer Synth
    // makes room for it.
    Synth s(finished ? 1.9 : 1.5);
    // A low voice whose mouth opens from "mm" to "oo": the resonance moves up as it sounds.
    s.tone(0.02, 1.3, Synth::arch(105, 140, 95, 0.3), 0.6, kReedy, {0.15, 0.3, 0.75, 0.35}, 4.5, 0.012);
    s.resonate(420, 3.0, 1.6);
    s.resonate(900, 4.0, 0.6);
    if (finished) chime(s, 1.35);
    return s.finish(0.65);
}

SoundClip AnimalCalls::oink(bool finished) {
    Synth s(finished ? 1.1 : 0.7);
    for (int i = 0; i < 2; ++i) {
        const double at = 0.02 + i * 0.24;
        s.tone(at, 0.17, Synth::arch(180, 260, 150, 0.4), 0.55, kNasal, {0.01, 0.06, 0.6, 0.05});
        s.noise(at, 0.17, 0.25, 1200, {0.01, 0.05, 0.5, 0.05});
        // The snort's roughness.
        s.tremble(at, 0.17, 38, 0.7);
    }
    s.resonate(1100, 2.5, 1.4);
    if (finished) chime(s, 0.6);
    return s.finish(0.6);
}

SoundClip AnimalCalls::bleat(bool finished, bool goat) {
    const double base = goat ? 390 : 300;
    Synth s(finished ? 1.5 : 1.0);
    // "Meh-eh-eh": a wavering voice, the goat's higher and shakier.
    s.tone(0.02, 0.75, Synth::arch(base * 0.9, base * 1.1, base * 0.85, 0.25), 0.55, kNasal,
           {0.03, 0.1, 0.7, 0.2}, goat ? 8.5 : 6.5, goat ? 0.05 : 0.035);
    // The tremble repeats the rate given to the tone, 8.5 for the goat and 6.5 otherwise, so the
    // two waver together.
    s.tremble(0.1, 0.65, goat ? 8.5 : 6.5, 0.45);
    s.resonate(goat ? 950 : 800, 3.0, 1.3);
    s.resonate(2400, 4.0, 0.7);
    if (finished) chime(s, 0.95);
    return s.finish(0.6);
}

SoundClip AnimalCalls::click() {
    Synth s(0.06);
    s.tone(0, 0.05, Synth::glide(2200, 1400), 0.5, kBell, {0.001, 0.03, 0.0, 0.01});
    s.noise(0, 0.015, 0.3, 5000, {0.001, 0.01, 0.0, 0.004});
    return s.finish(0.35);
}

}  // namespace frontend

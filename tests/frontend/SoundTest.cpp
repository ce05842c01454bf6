// The synthesised sounds and their mixing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/services/Log.hpp"
#include "frontend/Mixer.hpp"
#include "frontend/SdlAudioOutput.hpp"
#include "frontend/SoundBank.hpp"
#include "frontend/SoundDevice.hpp"

namespace {

std::shared_ptr<const frontend::SoundClip> constant(float value, size_t length) {
    auto clip = std::make_shared<frontend::SoundClip>();
    clip->samples.assign(length, value);
    return clip;
}

// Two floats per frame, interleaved, so frame n starts at index 2 * n. Each call moves the playing
// voices on by that many frames.
std::vector<float> mixed(frontend::Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.mix(out.data(), frames);
    return out;
}

TEST(Sound, EveryGameSoundIsMadeAndSoundsWithinRange) {
    frontend::SoundBank bank;
    for (const char* id : {"ChickenHunger", "ChickenFinish", "CowHungger", "CowFinish", "PigHungger",
                           "PigFinish", "GoatHunger", "GoatFinish", "SheepHungger", "SheepFinish",
                           "Background", "Click", "ClearWood", "ClearStone", "ClearEarth", "LevelUp"}) {
        const auto clip = bank.clip(id);
        ASSERT_NE(clip, nullptr) << id;
        float peak = 0;
        double energy = 0;
        for (const float s : clip->samples) {
            peak = std::max(peak, std::abs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LE(peak, 0.7F) << id;
        // The mean of the squares must pass 1e-4, an RMS level of 0.01, so a nearly silent clip
        // fails even when its peak is in range.
        EXPECT_GT(energy / static_cast<double>(clip->samples.size()), 1e-4) << id;
    }
    EXPECT_EQ(bank.clip("Nothing"), nullptr);
    // The music is a loop of several bars; a call is short.
    EXPECT_GT(bank.clip("Background")->samples.size(), size_t{15 * frontend::SoundClip::kRate});
    EXPECT_LT(bank.clip("CowHungger")->samples.size(), size_t{3 * frontend::SoundClip::kRate});
}

TEST(Sound, AVoicePlaysOneClipAtItsVolumeUntilItEnds) {
    frontend::Mixer mixer;
    mixer.play(0, constant(0.5F, 100), 1.0F, false);
    // A new clip on the voice replaces the old one.
    mixer.play(0, constant(0.2F, 100), 0.5F, false);
    mixer.play(3, constant(0.1F, 50), 1.0F, true);
    const std::vector<float> out = mixed(mixer, 80);
    // Voice 0 gives 0.2 * 0.5 = 0.1 and voice 3 another 0.1; the sum goes through tanh, which
    // keeps the output between -1 and 1. Were the first clip still playing, the sum would be 0.7.
    EXPECT_NEAR(out[0], std::tanh(0.1F + 0.1F), 1e-5);
    EXPECT_FLOAT_EQ(out[0], out[1]);
    // The looping voice wrapped round at frame 50 and plays on; the single clip ended at 100.
    EXPECT_NEAR(out[2 * 60], std::tanh(0.2F), 1e-5);
    (void)mixed(mixer, 40);
    // 80 + 40 = 120 frames have been mixed, more than the single clip's 100, while the loop has no
    // end.
    EXPECT_FALSE(mixer.isPlaying(0));
    EXPECT_TRUE(mixer.isPlaying(3));
    mixer.setVolume(3, 0.0F);
    EXPECT_FLOAT_EQ(mixed(mixer, 4)[0], 0.0F);
    mixer.stop(3);
    EXPECT_FALSE(mixer.isPlaying(3));
}

TEST(Sound, WithoutADeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    // SDL reads this variable when it picks a driver, so it has to be set before the output is
    // made.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::Log log;
    int warnings = 0;
    log.addSink(
        [&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
    {
        frontend::SdlAudioOutput output(log);
        EXPECT_FALSE(output.hasDevice());
        output.play(0, "Background", 1.0F, true);
        output.play(0, "Click", 1.0F, false);
        EXPECT_FALSE(output.isPlaying(0));
    }
    unsetenv("SDL_AUDIODRIVER");
    // Two plays after the failed opening, yet one warning; the output is already destroyed, so its
    // destructor counts too.
    EXPECT_EQ(warnings, 1);
}

TEST(Sound, TheDriversTriedAreSdlsInTheirOrderLessTheSilentOnesAndWithoutACardThoseOfTheCard) {
    const std::vector<std::string> sdl{"pulseaudio", "alsa", "sndio", "pipewire", "dsp", "disk", "dummy"};
    struct Case {
        bool card;
        std::vector<std::string> tried;
    };
    // The order of the list is kept. disk and dummy go in both cases; without a card alsa and
    // sndio go as well.
    for (const Case& c : {Case{true, {"pulseaudio", "alsa", "sndio", "pipewire", "dsp"}},
                          Case{false, {"pulseaudio", "pipewire", "dsp"}}}) {
        EXPECT_EQ(frontend::SoundDevice::driversToTry(sdl, c.card), c.tried) << "card: " << c.card;
    }
}

TEST(Sound, ASoundCardIsAPcmChannelInTheDevicesFolder) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tillhaven-snd-test";
    // Leftovers of an earlier run would spoil the next check, which wants a missing folder to mean
    // no card, not an error.
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(frontend::SoundDevice::hasSoundCard(dir));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "seq").put('x');
    std::ofstream(dir / "timer").put('x');
    EXPECT_FALSE(frontend::SoundDevice::hasSoundCard(dir));
    std::ofstream(dir / "pcmC0D0p").put('x');
    EXPECT_TRUE(frontend::SoundDevice::hasSoundCard(dir));
    std::filesystem::remove_all(dir);
}

// SDL's own choice of driver on a machine without a sound card ends in ALSA, whose library writes
// a page of errors to standard error; the game's does not.
TEST(Sound, OpeningTheDeviceWritesNothingToStandardError) {
    unsetenv("SDL_AUDIODRIVER");
    char path[] = "/tmp/tillhaven-stderr-XXXXXX";
    const int file = mkstemp(path);
    ASSERT_GE(file, 0);
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    // Redirected at the descriptor, since a C library writes past any C++ stream; text already
    // buffered was flushed first so that it stays out of the file.
    dup2(file, STDERR_FILENO);
    engine::Log log;
    int lines = 0;
    log.addSink([&](engine::LogLevel, std::string_view) { ++lines; });
    {
        // The inner block ends before the restore, so what the destructor writes is captured as
        // well.
        frontend::SdlAudioOutput output(log);
        output.silenceForExit();
    }
    // The flush comes before the restore, or text still buffered would go to the real standard
    // error and escape the check.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(file);
    std::ifstream in(path);
    std::stringstream written;
    written << in.rdbuf();
    std::remove(path);
    EXPECT_EQ(written.str(), "");
    // One log line is expected whether or not the machine has a device.
    EXPECT_EQ(lines, 1);
}

}  // namespace

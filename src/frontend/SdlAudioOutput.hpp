#pragma once

#include <atomic>
#include <set>
#include <string>
#include <thread>

#include <SDL.h>

#include "engine/audio/AudioOutput.hpp"
#include "frontend/Mixer.hpp"
#include "frontend/SoundBank.hpp"

namespace engine {
class Log;
}

namespace frontend {

// The game's sound on the computer's sound device. With no device the game plays silently, and
// the log says so once. The sounds are synthesised on a thread of their own at start, so the first
// sound of the game does not hold up a frame.
class SdlAudioOutput final : public engine::AudioOutput {
  public:
    explicit SdlAudioOutput(engine::Log& log);
    ~SdlAudioOutput() override;

    void play(int voice, std::string_view clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    [[nodiscard]] bool isPlaying(int voice) const override;

    [[nodiscard]] bool hasDevice() const { return device_ != 0; }
    // The game has quit: the device falls silent for good and is left to close with the process.
    // Closing it waits for its thread, a buffer's time or two, which would keep a game that has
    // quit on the screen that much longer.
    void silenceForExit();

  private:
    static void fill(void* self, Uint8* stream, int bytes);

    engine::Log& log_;
    SoundBank bank_;
    Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    std::thread warmUp_;
    std::atomic<bool> stopping_{false};
    bool leftOpen_ = false;
    std::set<std::string, std::less<>> unknown_;
};

}  // namespace frontend

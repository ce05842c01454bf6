#pragma once

#include <string_view>

namespace engine {

// Where sounds are played: the front end's mixer, or nothing at all. A voice plays one clip at a
// time; a new clip on a voice replaces the old one.
class AudioOutput {
  public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    virtual ~AudioOutput() = default;

    virtual void play(int voice, std::string_view clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    [[nodiscard]] virtual bool isPlaying(int voice) const = 0;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "frontend/SoundClip.hpp"

namespace frontend {

// The voices being played and their mixing into the sound device's buffer. The game's thread
// starts and stops voices while the device's thread mixes, so every call takes the one lock.
class Mixer {
  public:
    void play(int voice, std::shared_ptr<const SoundClip> clip, float volume, bool loop);
    void stop(int voice);
    void setVolume(int voice, float volume);
    [[nodiscard]] bool isPlaying(int voice) const;

    // Adds every voice into `frames` stereo frames (interleaved left, right), replacing what was there.
    void mix(float* out, int frames);

  private:
    struct Voice {
        std::shared_ptr<const SoundClip> clip;
        size_t position = 0;
        float volume = 1.0F;
        bool loop = false;
    };

    mutable std::mutex mutex_;
    std::map<int, Voice> voices_;
};

}  // namespace frontend

/*
 * Sums numbered voices into the sound device's stereo buffer, the same mono sample going to left
 * and right. play() replaces what its number held, and mix() carries on from where the last call
 * stopped. A clip that does not loop is dropped by the mix that reaches its end, which turns
 * isPlaying() false.
 */
#include "frontend/Mixer.hpp"

#include <algorithm>
#include <cmath>

namespace frontend {

void Mixer::play(int voice, std::shared_ptr<const SoundClip> clip, float volume, bool loop) {
    const std::lock_guard lock(mutex_);
    // Keeping empty clips out is what lets mix() rewind a loop to 0 and read s[0].
    if (!clip || clip->samples.empty()) {
        voices_.erase(voice);
        return;
    }
    voices_[voice] = Voice{std::move(clip), 0, std::max(0.0F, volume), loop};
}

void Mixer::stop(int voice) {
    const std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void Mixer::setVolume(int voice, float volume) {
    const std::lock_guard lock(mutex_);
    if (const auto it = voices_.find(voice); it != voices_.end()) it->second.volume = std::max(0.0F, volume);
}

bool Mixer::isPlaying(int voice) const {
    const std::lock_guard lock(mutex_);
    return voices_.contains(voice);
}

void Mixer::mix(float* out, int frames) {
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * 2, 0.0F);
    const std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const std::vector<float>& s = v.clip->samples;
        for (int i = 0; i < frames; ++i) {
            if (v.position >= s.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            const float sample = s[v.position++] * v.volume;
            out[2 * i] += sample;
            out[2 * i + 1] += sample;
        }
        // A loop ending exactly here stays; the next mix rewinds it.
        it = (!v.loop && v.position >= s.size()) ? voices_.erase(it) : std::next(it);
    }
    // A soft limit instead of hard clipping when several voices meet.
    for (int i = 0; i < frames * 2; ++i)
        out[i] = std::tanh(out[i]);
}

}  // namespace frontend

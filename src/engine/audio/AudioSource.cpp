#include "engine/audio/AudioSource.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioManager.hpp"

namespace engine {

void AudioSource::play() {
    AudioManager& audio = engine().audio();
    if (voice_ < 0) voice_ = audio.openVoice();
    playing_ = true;
    audio.play(voice_, clip, effectiveVolume(), loop, category);
}

void AudioSource::stop() {
    playing_ = false;
    if (voice_ >= 0) engine().audio().stop(voice_);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    // A looping source plays until stopped; a single clip until the output has finished it.
    return loop || (voice_ >= 0 && engine().audio().isPlaying(voice_));
}

void AudioSource::setMuted(bool muted) {
    muted_ = muted;
    if (voice_ >= 0) engine().audio().setVolume(voice_, effectiveVolume());
}

void AudioSource::start() {
    if (playOnStart) play();
}

void AudioSource::onDisable() {
    if (playing_) stop();
}

}  // namespace engine

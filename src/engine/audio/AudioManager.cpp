/*
 * Records items, category volumes and voices in maps first and passes each change to the output
 * only when there is one, so a run without sound still validates and counts. Items share one track
 * and play at their category's volume; a voice is heard at its own volume times its category's. An
 * item must be defined before it is played.
 */
#include "engine/audio/AudioManager.hpp"

#include "engine/audio/AudioOutput.hpp"
#include "engine/services/Log.hpp"

namespace engine {

void AudioManager::defineItem(std::string id, std::string category) {
    // Keeps a volume that was set before the category's first item was defined; only a new
    // category starts at 1. It must come before the next line, which moves the name away.
    volumes_.try_emplace(category, 1.0F);
    items_[std::move(id)] = std::move(category);
}

bool AudioManager::playItem(std::string_view id) {
    const auto it = items_.find(id);
    if (it == items_.end()) {
        log_.error("there is no sound item " + std::string(id));
        return false;
    }
    trackItem_ = it->first;
    ++itemsPlayed_;
    if (output_ != nullptr) output_->play(kItemTrack, it->first, categoryVolume(it->second), false);
    return true;
}

void AudioManager::setCategoryVolume(std::string_view category, float volume) {
    volumes_[std::string(category)] = volume;
    if (output_ == nullptr) return;
    for (const auto& [voice, sound] : voices_) {
        if (sound.category == category) output_->setVolume(voice, heard(sound));
    }
    // The item track has no entry in the voices, so the loop above misses it and the last item
    // started is looked up here.
    if (trackItem_.empty()) return;
    const auto it = items_.find(trackItem_);
    if (it != items_.end() && it->second == category) output_->setVolume(kItemTrack, volume);
}

float AudioManager::categoryVolume(std::string_view category) const {
    const auto it = volumes_.find(category);
    // A category without an entry scales by 1, which leaves a voice at its own volume.
    return it != volumes_.end() ? it->second : 1.0F;
}

void AudioManager::play(int voice, std::string_view clip, float volume, bool loop,
                        std::string_view category) {
    if (const auto it = clipsPlayed_.find(clip); it != clipsPlayed_.end()) {
        ++it->second;
    } else {
        clipsPlayed_.emplace(std::string(clip), 1);
    }
    Voice& sound = voices_[voice];
    // Own volume and category are kept apart so that either can change later: 0.5 in a category at
    // 0.4 is heard at 0.2, and at 0.5 once the category returns to 1.
    sound = {std::string(category), volume};
    if (output_ != nullptr) output_->play(voice, clip, heard(sound), loop);
}

size_t AudioManager::timesPlayed(std::string_view clip) const {
    const auto it = clipsPlayed_.find(clip);
    return it != clipsPlayed_.end() ? it->second : 0;
}

void AudioManager::stop(int voice) {
    // Later volume changes skip the voice, but its number stays usable: the next play adds the
    // entry again.
    voices_.erase(voice);
    if (output_ != nullptr) output_->stop(voice);
}

void AudioManager::setVolume(int voice, float volume) {
    const auto it = voices_.find(voice);
    // A stopped voice plays nothing; its next play brings its volume along.
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (output_ != nullptr) output_->setVolume(voice, heard(it->second));
}

bool AudioManager::isPlaying(int voice) const {
    return output_ != nullptr && output_->isPlaying(voice);
}

}  // namespace engine

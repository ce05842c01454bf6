/*
 * Starts the click source on request, unless it is missing or still playing from before.
 */
#include "game/services/CoreModelAudioManager.hpp"

#include "engine/audio/AudioSource.hpp"

namespace game::Core::Model {

void AudioManager::ClickPlay(bool isPlay) {
    engine::AudioSource* click = audioClick.get();
    if (click != nullptr && isPlay && !click->isPlaying()) click->play();
}

}  // namespace game::Core::Model

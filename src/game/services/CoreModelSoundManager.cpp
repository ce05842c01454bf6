/*
 * Starts a given source if sound is on; one already playing is not restarted.
 */
#include "game/services/CoreModelSoundManager.hpp"

#include "engine/audio/AudioSource.hpp"

namespace game::Core::Model {

void SoundManager::PlaySound(engine::AudioSource* audio) {
    if (audio != nullptr && isSound && !audio->isPlaying()) audio->play();
}

}  // namespace game::Core::Model

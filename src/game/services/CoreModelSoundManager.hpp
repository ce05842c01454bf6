#pragma once

namespace engine {
class AudioSource;
}  // namespace engine

namespace game::Core::Model {

// Plays a single effect source unless sound is switched off.
class SoundManager {
  public:
    static inline bool isSound = true;
    static void PlaySound(engine::AudioSource* audio);
};

}  // namespace game::Core::Model

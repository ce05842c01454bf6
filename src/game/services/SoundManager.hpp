#pragma once

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

// The two sound switches (animal sounds off, music off), kept in the store as "Sound" and "Music",
// and the animals' sounds, played on the audio manager's one item track.
class SoundManager final : public engine::Component {
  public:
    [[nodiscard]] static SoundManager* Instance() { return instance_.get(); }
    static inline bool isAnimal = false;
    static inline bool isBackground = false;

    void Save();
    void Load();
    // The animal's call: wanting attention when `state`, its product ready otherwise.
    void Recive(std::string_view name, bool state);
    void SoundChicken(bool state);
    void SoundCrow(bool state);
    void SoundPig(bool state);
    void SoundGoat(bool state);
    void SoundSheep(bool state);
    void SoundBackground();
    void MuteSoundAnimal();
    // The farm's other sounds (the rain, the fireworks) follow the sound switch too.
    static void PlayEffect(engine::AudioSource* source);
    static void FollowSwitch(engine::AudioSource* source);

    void awake() override;

  private:
    void play(std::string_view id);
    static inline engine::Ref<SoundManager> instance_;
};

}  // namespace game

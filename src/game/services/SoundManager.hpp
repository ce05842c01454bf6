#pragma once

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class AudioSource;
class KeyValueStore;
}  // namespace engine

namespace game {

// The two sound switches (animal sounds off, music off), kept in the store as "Sound" and "Music",
// the two volumes the settings set, and the animals' sounds, played on the audio manager's one item
// track. The sounds play in categories: each animal's own, "Effects" (the rain, the fireworks) and
// "Music", whose volumes follow the switches and the settings.
class SoundManager final : public engine::Component {
  public:
    [[nodiscard]] static SoundManager* Instance() { return instance_.get(); }
    static inline bool isAnimal = false;
    static inline bool isBackground = false;
    // From 0 to 1.
    static inline float soundVolume = 1.0F;
    static inline float musicVolume = 1.0F;

    static constexpr std::string_view kMusicCategory = "Music";
    static constexpr std::string_view kEffectsCategory = "Effects";

    void Save();
    void Load();
    // Writes the switches and the volumes into the store without committing them.
    static void Keep(engine::KeyValueStore& store);
    // Reads them from the store.
    static void Read(const engine::KeyValueStore& store);
    // The animal's call: wanting attention when `state`, its product ready otherwise.
    void Recive(std::string_view name, bool state);
    void SoundChicken(bool state);
    void SoundCrow(bool state);
    void SoundPig(bool state);
    void SoundGoat(bool state);
    void SoundSheep(bool state);
    void SoundBackground();
    // The animal sounds' categories at 0 while they are switched off, else at the sound volume; the
    // effects' category at the sound volume (their sources follow the switch themselves).
    void MuteSoundAnimal();
    // The music's category at the music volume (the music player follows the switch itself).
    void ApplyMusicVolume();
    // The farm's other sounds (the rain, the fireworks) follow the sound switch too.
    static void PlayEffect(engine::AudioSource* source);
    static void FollowSwitch(engine::AudioSource* source);

    void awake() override;

  private:
    void play(std::string_view id);
    static inline engine::Ref<SoundManager> instance_;
};

}  // namespace game

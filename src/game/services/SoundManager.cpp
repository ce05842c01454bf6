/*
 * Holds the sound and music settings in static fields, moves them to and from the store, and turns
 * them into category volumes and source mutes. A true flag means switched off. Read and Load only
 * fill the fields: MuteSoundAnimal and ApplyMusicVolume must run afterwards for the volumes to
 * take effect.
 */
#include "game/services/SoundManager.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/common/Utils.hpp"
#include "game/records/PlayerSettings.hpp"

namespace game {
// The settings are static, so waking a component resets them for everyone; values read earlier are
// lost until the store is read again.
void SoundManager::awake() {
    instance_ = this;
    isAnimal = false;
    isBackground = false;
    soundVolume = 1.0F;
    musicVolume = 1.0F;
}

void SoundManager::Save() {
    Keep(engine().store());
    engine().store().save();
}

void SoundManager::Load() {
    Read(engine().store());
}

void SoundManager::Keep(engine::KeyValueStore& store) {
    store.setString(PlayerSettings::kSoundOffKey, Utils::FlagText(isAnimal));
    store.setString(PlayerSettings::kMusicOffKey, Utils::FlagText(isBackground));
    PlayerSettings::SetVolume(store, PlayerSettings::kSoundVolumeKey, soundVolume);
    PlayerSettings::SetVolume(store, PlayerSettings::kMusicVolumeKey, musicVolume);
}

void SoundManager::Read(const engine::KeyValueStore& store) {
    isAnimal = PlayerSettings::SwitchedOff(store, PlayerSettings::kSoundOffKey);
    isBackground = PlayerSettings::SwitchedOff(store, PlayerSettings::kMusicOffKey);
    soundVolume = PlayerSettings::Volume(store, PlayerSettings::kSoundVolumeKey);
    musicVolume = PlayerSettings::Volume(store, PlayerSettings::kMusicVolumeKey);
}

void SoundManager::play(std::string_view id) {
    engine().audio().playItem(id);
}

void SoundManager::Recive(std::string_view name, bool state) {
    if (name.empty()) return;
    // A name the catalogue lacks, or a kind without sounds, plays nothing. The switch is not
    // checked here; it acts through the category volume.
    const AnimalKind* kind = AnimalKinds::Find(name);
    if (kind != nullptr && kind->hasSounds()) play(state ? kind->hungerSound : kind->finishSound);
}

void SoundManager::SoundChicken(bool state) {
    Recive("Chicken", state);
}
void SoundManager::SoundCrow(bool state) {
    Recive("Cow", state);
}
void SoundManager::SoundPig(bool state) {
    Recive("Pig", state);
}
void SoundManager::SoundGoat(bool state) {
    Recive("Goat", state);
}
void SoundManager::SoundSheep(bool state) {
    Recive("Sheep", state);
}

void SoundManager::SoundBackground() {
    play("Background");
}

void SoundManager::MuteSoundAnimal() {
    // With soundVolume 0.6 the animals get 0.6, or 0 while switched off; soundVolume itself stays
    // 0.6, so switching back on restores it.
    const float volume = isAnimal ? 0.0F : soundVolume;
    for (const AnimalKind& kind : AnimalKinds::All()) {
        if (kind.hasSounds()) engine().audio().setCategoryVolume(kind.animal, volume);
    }
    engine().audio().setCategoryVolume(kEffectsCategory, soundVolume);
}

void SoundManager::ApplyMusicVolume() {
    engine().audio().setCategoryVolume(kMusicCategory, musicVolume);
}

void SoundManager::PlayEffect(engine::AudioSource* source) {
    if (source == nullptr) return;
    // Comes before play so that a switched-off effect is not heard at its start; the source still
    // plays, muted.
    FollowSwitch(source);
    source->play();
}

void SoundManager::FollowSwitch(engine::AudioSource* source) {
    if (source != nullptr && source->muted() != isAnimal) source->setMuted(isAnimal);
}

}  // namespace game

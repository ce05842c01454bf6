#include "game/services/SoundManager.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/AudioManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/common/Utils.hpp"

namespace game {
void SoundManager::awake() {
    instance_ = this;
    isAnimal = false;
    isBackground = false;
}

void SoundManager::Save() {
    engine::KeyValueStore& store = engine().store();
    store.setString("Sound", Utils::FlagText(isAnimal));
    store.setString("Music", Utils::FlagText(isBackground));
    store.save();
}

void SoundManager::Load() {
    const engine::KeyValueStore& store = engine().store();
    isAnimal = Utils::IsBool(store.getString("Sound", "false"));
    isBackground = Utils::IsBool(store.getString("Music", "false"));
}

void SoundManager::play(std::string_view id) {
    engine().audio().playItem(id);
}

void SoundManager::Recive(std::string_view name, bool state) {
    if (name.empty()) return;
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
    const float volume = isAnimal ? 0.0F : 1.0F;
    for (const AnimalKind& kind : AnimalKinds::All()) {
        if (kind.hasSounds()) engine().audio().setCategoryVolume(kind.animal, volume);
    }
}

void SoundManager::PlayEffect(engine::AudioSource* source) {
    if (source == nullptr) return;
    FollowSwitch(source);
    source->play();
}

void SoundManager::FollowSwitch(engine::AudioSource* source) {
    if (source != nullptr && source->muted() != isAnimal) source->setMuted(isAnimal);
}

}  // namespace game

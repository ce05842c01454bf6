#include "game/services/SoundManager.hpp"

#include <array>

#include "engine/Engine.hpp"
#include "engine/audio/AudioManager.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/ui/Utils.hpp"

namespace game {
namespace {

struct AnimalSound {
    std::string_view animal;
    std::string_view hunger;
    std::string_view finish;
};

constexpr std::array<AnimalSound, 5> kSounds{{
    {"Chicken", "ChickenHunger", "ChickenFinish"},
    {"Cow", "CowHungger", "CowFinish"},
    {"Pig", "PigHungger", "PigFinish"},
    {"Goat", "GoatHunger", "GoatFinish"},
    {"Sheep", "SheepHungger", "SheepFinish"},
}};

}  // namespace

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

void SoundManager::play(std::string_view id) { engine().audio().playItem(id); }

void SoundManager::Recive(std::string_view name, bool state) {
    if (name.empty()) return;
    for (const AnimalSound& s : kSounds) {
        if (s.animal == name) {
            play(state ? s.hunger : s.finish);
            return;
        }
    }
}

void SoundManager::SoundChicken(bool state) { Recive("Chicken", state); }
void SoundManager::SoundCrow(bool state) { Recive("Cow", state); }
void SoundManager::SoundPig(bool state) { Recive("Pig", state); }
void SoundManager::SoundGoat(bool state) { Recive("Goat", state); }
void SoundManager::SoundSheep(bool state) { Recive("Sheep", state); }

void SoundManager::SoundBackground() { play("Background"); }

void SoundManager::MuteSoundAnimal() {
    const float volume = isAnimal ? 0.0F : 1.0F;
    for (const AnimalSound& s : kSounds) engine().audio().setCategoryVolume(s.animal, volume);
}

}  // namespace game

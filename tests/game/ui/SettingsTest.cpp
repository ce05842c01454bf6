#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.hpp"
#include "engine/audio/AudioManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/popups/PopupSettings.hpp"
#include "game/records/PlayerSettings.hpp"
#include "game/screens/GameScene.hpp"
#include "game/services/SoundManager.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::PlayerSettings;
using testing_support::GameHarness;

constexpr const char* kAnimals[] = {"Chicken", "Cow", "Pig", "Goat", "Sheep"};

// What the store holds is read carefully: a volume that is missing, unreadable or out of range does
// not silence the game or make it louder than full; only a clear "False" turns a feature off.
TEST(Settings, WhatTheStoreHoldsIsReadCarefully) {
    engine::MemoryStore store;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::pair<float, float> volumes[] = {
        {0.25F, 0.25F}, {0.0F, 0.0F}, {-3.0F, 0.0F}, {7.0F, 1.0F}, {nan, 1.0F}};
    EXPECT_EQ(PlayerSettings::Volume(store, PlayerSettings::kMusicVolumeKey), 1.0F);
    for (const auto& [kept, read] : volumes) {
        store.setFloat(PlayerSettings::kMusicVolumeKey, kept);
        EXPECT_EQ(PlayerSettings::Volume(store, PlayerSettings::kMusicVolumeKey), read) << kept;
    }
    const PlayerSettings::Feature& hints = PlayerSettings::kFeatures[0];
    EXPECT_TRUE(PlayerSettings::Chosen(store, hints));
    const std::pair<const char*, bool> flags[] = {
        {"False", false}, {"false", false}, {"True", true}, {"", true}, {"garbage", true}};
    for (const auto& [text, on] : flags) {
        store.setString(hints.key, text);
        EXPECT_EQ(PlayerSettings::Chosen(store, hints), on) << text;
    }
}

game::PopupSettings& openSettings(GameHarness& h) {
    EXPECT_TRUE(h.tap("ui:btnSettings"));
    h.seconds(0.4);
    return *game::PopupSettings::Instance();
}

std::string face(const engine::Ref<engine::Button>& button) {
    return button->gameObject().getComponent<engine::Image>()->sprite;
}

// On the farm the sounds follow the settings at once: the animals' and the effects' categories at
// the sound volume (the animals at 0 while switched off), the music at its own; the top bar's
// buttons show the switches. The next farm starts with them.
TEST(Settings, TheFarmsSoundsFollowTheSwitchesAndTheVolumes) {
    GameHarness h("settings-sounds");
    h.newFarm();
    h.seconds(0.4);
    game::PopupSettings& popup = openSettings(h);
    engine::AudioManager& audio = h.engine().audio();
    popup.OnSoundVolume(0.4F);
    popup.OnMusicVolume(0.7F);
    for (const char* animal : kAnimals)
        EXPECT_FLOAT_EQ(audio.categoryVolume(animal), 0.4F) << animal;
    EXPECT_FLOAT_EQ(audio.categoryVolume(game::SoundManager::kEffectsCategory), 0.4F);
    EXPECT_FLOAT_EQ(audio.categoryVolume(game::SoundManager::kMusicCategory), 0.7F);

    popup.OnSoundSwitch(false);
    popup.OnMusicSwitch(false);
    game::GameScene& farm = *game::GameScene::Instance();
    for (const char* animal : kAnimals)
        EXPECT_EQ(audio.categoryVolume(animal), 0.0F) << animal;
    EXPECT_TRUE(farm.musicPlayer->muted());
    EXPECT_EQ(face(farm.btnSound), farm.sprSoundOff);
    EXPECT_EQ(face(farm.btnMusic), farm.sprMusicOff);
    popup.OnQuitClick();
    h.seconds(0.4);

    h.quit();
    h.start();
    h.farm();
    EXPECT_EQ(h.engine().audio().categoryVolume("Cow"), 0.0F);
    EXPECT_FLOAT_EQ(h.engine().audio().categoryVolume(game::SoundManager::kMusicCategory), 0.7F);
    EXPECT_TRUE(game::GameScene::Instance()->musicPlayer->muted());
    // The switch back on brings the animals back at the volume the player set.
    ASSERT_TRUE(h.tap("ui:btnSound"));
    EXPECT_FLOAT_EQ(h.engine().audio().categoryVolume("Cow"), 0.4F);
}

// A language chosen in the lobby changes the lobby's words at once, and is the language of the
// next run; a language the game does not speak is refused.
TEST(Settings, AChosenLanguageChangesTheScreenAtOnceAndIsKept) {
    GameHarness h("settings-language");
    h.seconds(1.5);
    ASSERT_EQ(h.state()["scene"], "Menu");
    const auto playLabel = [&h] {
        return h.scene().find("btnPlay")->findChild("Label")->getComponent<engine::Text>()->text;
    };
    EXPECT_EQ(playLabel(), "Play");
    game::PopupSettings& popup = openSettings(h);
    popup.OnLanguage("de");
    EXPECT_EQ(playLabel(), "Spielen");
    popup.OnLanguage("fr");
    EXPECT_EQ(h.state()["lang"], "de");
    popup.OnQuitClick();
    h.seconds(0.4);
    h.quit();
    h.start();
    h.seconds(1.5);
    EXPECT_EQ(h.state()["lang"], "de");
    EXPECT_EQ(playLabel(), "Spielen");
}

}  // namespace

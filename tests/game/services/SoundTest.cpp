/*
 * Checks that the sound switches survive a restart and that animal calls share one audio track,
 * where a new call takes the place of the last. Both tests run the whole game and read the results
 * from the engine's audio and store.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/screens/GameScene.hpp"
#include "game/services/SoundManager.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

constexpr const char* kAnimals[] = {"Chicken", "Cow", "Pig", "Goat", "Sheep"};

TEST(Sound, SwitchesAreKeptAndMuteTheAnimals) {
    GameHarness h("sound");
    h.newFarm();
    // The flags mean muted, not audible: false goes with volume 1 and true with volume 0.
    EXPECT_FALSE(game::SoundManager::isAnimal);
    EXPECT_FALSE(game::SoundManager::isBackground);
    for (const char* animal : kAnimals)
        EXPECT_EQ(h.engine().audio().categoryVolume(animal), 1.0F);
    EXPECT_TRUE(game::GameScene::Instance()->musicPlayer->isPlaying());
    ASSERT_TRUE(h.tap("ui:btnSound"));
    ASSERT_TRUE(h.tap("ui:btnMusic"));
    EXPECT_EQ(h.engine().store().getString("Sound"), "True");
    EXPECT_EQ(h.engine().store().getString("Music"), "True");
    // The restart makes the game take the switches from the store again.
    h.quit();
    h.start();
    h.farm();
    EXPECT_TRUE(game::SoundManager::isAnimal);
    for (const char* animal : kAnimals)
        EXPECT_EQ(h.engine().audio().categoryVolume(animal), 0.0F);
    EXPECT_TRUE(game::GameScene::Instance()->musicPlayer->muted());
}

TEST(Sound, AnimalsCallOnTheOneTrack) {
    GameHarness h("calls");
    h.farm();
    game::SoundManager& sound = *game::SoundManager::Instance();
    const size_t before = h.engine().audio().itemsPlayed();
    // Names outside kAnimals, the empty one included, play nothing.
    sound.Recive("Rabbit", true);
    sound.Recive("Fish", false);
    sound.Recive("", true);
    EXPECT_EQ(h.engine().audio().itemsPlayed(), before);
    // The flag picks the clip: true gives CowHungger, and false below gives SheepFinish.
    sound.Recive("Cow", true);
    EXPECT_EQ(h.engine().audio().trackItem(), "CowHungger");
    sound.Recive("Sheep", false);
    EXPECT_EQ(h.engine().audio().trackItem(), "SheepFinish");  // the new call replaces the old
}

}  // namespace

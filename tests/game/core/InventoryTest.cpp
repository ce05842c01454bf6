/*
 * Checks when the barn and the silo still accept goods, and how their counters are found by name.
 * Each test opens a farm in its own harness before it takes the two Instance() pointers. The
 * counters are then written directly, and TotalFood() turns them into the total and the accept
 * flag, so it has to run before either is read.
 */
#include <gtest/gtest.h>

#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

TEST(Inventory, BarnAcceptsWhileOnePlaceIsFreeAndItsUpgradeItemsTakeNoRoom) {
    GameHarness h("barn");
    h.farm();
    game::BreedManager& barn = *game::BreedManager::Instance();
    barn.totalStorage = 50;
    barn.trungga = 49;
    barn.TotalFood();
    EXPECT_TRUE(barn.stateStorage);  // fill 49 of 50: one more product fits
    barn.trungga = 50;
    barn.TotalFood();
    EXPECT_FALSE(barn.stateStorage);  // full
    barn.trungga = 0;
    // These 23 upgrade items would make the total 25 if they were counted.
    barn.dinhoc = 10;
    barn.taca = 10;
    barn.vandai = 3;
    barn.ca = 2;
    barn.TotalFood();
    EXPECT_EQ(barn.totalBreed, 2);  // only the fish counts
}

TEST(Inventory, SiloTakesAHarvestOnlyWithThreePlacesFree) {
    GameHarness h("silo");
    h.farm();
    game::CropManager& silo = *game::CropManager::Instance();
    silo.numberStoreFood = 50;
    silo.numberLuaMi = 47;
    silo.TotalFood();
    EXPECT_TRUE(silo.stateStoreFood);
    // One wheat harvest adds 2, so 47 becomes 49. The call recounts by itself, so totalFood is
    // right without another TotalFood().
    silo.CreateNumberFoodPlant("Wheat");
    EXPECT_EQ(silo.numberLuaMi, 49);
    EXPECT_EQ(silo.totalFood, 49);
    // 48 of 50 leaves two places, one fewer than a harvest asks for.
    silo.numberLuaMi = 48;
    silo.TotalFood();
    EXPECT_FALSE(silo.stateStoreFood);
    // Fruit and upgrade items are not crops: nothing is added, but the silo is recounted.
    silo.numberTao = 2;
    silo.numberNail = 9;
    silo.CreateNumberFoodPlant("AppleTree");
    EXPECT_EQ(silo.numberTao, 2);
    EXPECT_EQ(silo.totalFood, 50);
    silo.numberStoreFood = 0;
    silo.numberLuaMi = 0;
    silo.numberTao = 0;
    silo.TotalFood();
    EXPECT_FALSE(silo.stateStoreFood);  // a room of 0 refuses every harvest
}

TEST(Inventory, CountsAreFoundByItemName) {
    GameHarness h("counts");
    h.farm();
    game::BreedManager& barn = *game::BreedManager::Instance();
    game::CropManager& silo = *game::CropManager::Instance();
    // Comparing addresses shows that Count hands out the store's own counter and not a copy.
    EXPECT_EQ(barn.Count("Dairy Cow"), &barn.suabo);
    EXPECT_EQ(barn.Count("Screw"), &barn.dinhoc);
    EXPECT_EQ(barn.Count("Wheat"), nullptr);
    EXPECT_EQ(silo.Count("CoffeeTree"), &silo.numberCaPhe);
    EXPECT_EQ(silo.Count(""), nullptr);
}

TEST(Inventory, StoresOpenNothingThroughAPopup) {
    GameHarness h("store-touch");
    h.farm();
    h.seconds(2.0);  // the new farm's reward board shows and locks the farm
    ASSERT_TRUE(h.tap("barn"));
    ASSERT_TRUE(h.tap("silo"));
    EXPECT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array({"PopupReward"}));
}

}  // namespace

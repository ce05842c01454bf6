#include <gtest/gtest.h>

#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/UiControl.hpp"
#include "game/orders/LevelRewards.hpp"
#include "game/popups/PopupReward.hpp"
#include "game/shop/BuyItemManager.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

// Levels up once from the level before `level`, as the game does.
void reach(int32_t level) {
    game::GameManager& g = *game::GameManager::Instance();
    g.level = level - 1;
    g.experience = g.hasExperienced;
    g.CheckLevel();
}

TEST(Rewards, TheFourMendedRowsNameWhatTheyGive) {
    GameHarness h("mended");
    h.newFarm();
    game::BreedManager& barn = *game::BreedManager::Instance();
    game::GameManager& g = *game::GameManager::Instance();
    struct Case {
        int32_t level;
        const char* line;
        std::function<int32_t()> given;
        int32_t amount;
    };
    const Case cases[] = {
        {2, "Chicken Feed: 5", [&] { return barn.taga; }, 5},
        {14, "Screw: 1", [&] { return barn.dinhoc; }, 1},
        {15, "Big Plank: 2", [&] { return barn.vandai; }, 2},
        {18, "Diamonds: 4", [&] { return g.ruby; }, 4},
    };
    for (const Case& c : cases) {
        const int32_t before = c.given();
        reach(c.level);
        const auto lines = h.state()["reward"]["lines"];
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.level;
        EXPECT_EQ(c.given() - before, c.amount) << c.level;
        ASSERT_TRUE(h.tap("ui:PopupReward/btnQuit"));
    }
}

TEST(Rewards, ALevelWithoutARowOpensNoBoard) {
    GameHarness h("no-row");
    h.newFarm();
    const int32_t gold = game::GameManager::Instance()->gold;
    for (const int32_t level : {21, 25, 27, 40}) {
        reach(level);
        EXPECT_EQ(game::GameManager::Instance()->level, level);
        EXPECT_FALSE(game::UiControl::isShowReward) << level;
        EXPECT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array()) << level;
    }
    EXPECT_EQ(game::GameManager::Instance()->gold, gold);
}

TEST(Rewards, LimitsRiseWithTheLevels) {
    GameHarness h("limits");
    h.newFarm();
    for (int32_t level = 2; level <= 26; ++level) {
        reach(level);
        if (game::UiControl::isShowReward) {
            ASSERT_TRUE(h.tap("ui:PopupReward/btnQuit"));
        }
    }
    const game::BuyItemManager& buy = *game::BuyItemManager::Instance();
    EXPECT_EQ(buy.arrayMaxShopChuong, (game::BuyItemManager::PenCounts{21, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(buy.arrayMaxShopAnimal, (game::BuyItemManager::AnimalCounts{5, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(buy.arrayMaxShopMayMoc, (game::BuyItemManager::MachineCounts{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(buy.arrayNumberShopChuong[0], 6);
}

TEST(Rewards, TheFirstRewardSetsThePurseWhateverItHeld) {
    GameHarness h("purse");
    h.farm();
    game::GameManager::Instance()->gold = 99999;
    game::GameManager::Instance()->ruby = 3;
    h.seconds(2.0);
    EXPECT_EQ(h.state()["gold"], 2000);
    EXPECT_EQ(h.state()["ruby"], 100);
    EXPECT_EQ(h.state()["silo"]["numberLuaMi"], 6);
}

}  // namespace

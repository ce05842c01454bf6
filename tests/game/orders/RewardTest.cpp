/*
 * Raises the player's level in a running game and checks what the reward gives, how its board is
 * laid out and which purchase limits follow. The reach helper brings about one level-up, after
 * which the tests read the counters, the harness state or the popup's texts. An open reward board
 * is closed by a tap before the next level is reached. The last test covers the reward at the
 * start of a farm, which sets the purse.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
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
    // The level is written directly, so a test can jump ahead, and the rewards of the levels
    // skipped are not given. Experience equal to the needed amount is enough for CheckLevel to
    // raise the level.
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
        // Reads the live counter on each call, so one function serves both before and after the
        // level-up.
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
        // The gain is measured as a difference, because the counter may already hold something
        // from the farm's start or an earlier reward.
        const int32_t before = c.given();
        reach(c.level);
        const auto lines = h.state()["reward"]["lines"];
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.level;
        EXPECT_EQ(c.given() - before, c.amount) << c.level;
        ASSERT_TRUE(h.tap("ui:PopupReward/btnQuit"));
    }
}

game::PopupReward& board() {
    return *game::UiControl::Instance()->gameObject().scene().findObjectOfType<game::PopupReward>(true);
}

// Measured upwards, so a line further down the board has a smaller, usually negative, value.
float heightOf(const engine::GameObject& o) {
    return o.getComponent<engine::RectTransform>()->anchoredPosition.y;
}

// What is given stands above the rule, then what the shop sells from now on, then the lines that
// only let the player own more; the reward's own texts stay as they are.
TEST(Rewards, TheBoardPartsWhatIsGivenFromWhatTheLevelUnlocks) {
    GameHarness h("parts");
    h.newFarm();
    struct Case {
        int32_t level;
        const char* unlocked;
        std::vector<std::string> gifts;
        std::vector<std::string> rights;
    };
    // The gifts and rights are listed in the order they must stand on the board, from the top. An
    // empty unlocked text means that no heading is shown, as at level 4.
    const std::vector<Case> cases{
        {2,
         "New in the shop: Chicken Coop, Chicken, Feed Mill",
         {"Chicken Feed: 5", "Corn: 3"},
         {"Chicken Coop: 1", "Chicken: 5", "Feed Mill: 1"}},
        {4, "", {"Saw: 3", "Diamonds: 2", "Poleax: 3"}, {}},
        {8,
         "New in the shop: Plot, Popcorn Cart",
         {"Diamonds: 2", "Firework: 3"},
         {"Popcorn Cart: 1", "Plot: 6"}},
        {15,
         "New in the shop: Rabbit Hutch, Rabbit, Apple Tree",
         {"Diamonds: 10", "Big Plank: 2"},
         {"Rabbit Hutch: 1", "Rabbit: 5"}},
        // The goats may be owned from here, but their cards stay locked a level longer.
        {26, "You may own more:", {}, {"Goat Pen: 1", "Goat: 5"}},
    };
    for (const Case& c : cases) {
        reach(c.level);
        game::PopupReward& b = board();
        const std::array<engine::Text*, 5> texts{b.txtItem1.get(), b.txtItem2.get(), b.txtItem3.get(),
                                                 b.txtItem4.get(), b.txtItem5.get()};
        // Finds the line by its whole text, whichever of the five slots holds it. A missing line
        // is recorded as a failure, and the first slot is returned because a reference has to come
        // back.
        const auto line = [&texts](const std::string& text) -> engine::GameObject& {
            for (engine::Text* t : texts) {
                if (t->text == text) return t->gameObject();
            }
            ADD_FAILURE() << "no line " << text;
            return texts[0]->gameObject();
        };
        const bool unlocked = *c.unlocked != '\0';
        EXPECT_EQ(b.txtLevel->text, std::to_string(c.level));
        EXPECT_EQ(b.txtUnlocked->gameObject().activeSelf(), unlocked) << c.level;
        if (unlocked) {
            EXPECT_EQ(b.txtUnlocked->text, c.unlocked) << c.level;
        }
        // The rule parts two groups, so it needs both. Level 4 has gifts but no heading, level 26
        // a heading but no gifts, and neither shows it.
        EXPECT_EQ(b.divider->activeSelf(), unlocked && !c.gifts.empty()) << c.level;
        // Holds the height of the last line checked. Each following line must be strictly lower,
        // so one running value proves the order of gifts, heading and rights and also that no two
        // share a height.
        float above = 0.0F;
        for (const std::string& gift : c.gifts) {
            EXPECT_LT(heightOf(line(gift)), above) << gift;
            above = heightOf(line(gift));
        }
        if (unlocked) {
            EXPECT_LT(heightOf(b.txtUnlocked->gameObject()), above) << c.level;
            above = heightOf(b.txtUnlocked->gameObject());
        }
        for (const std::string& right : c.rights) {
            EXPECT_LT(heightOf(line(right)), above) << right;
            above = heightOf(line(right));
        }
        // The button stays below everything.
        const float board = b.gameObject().getComponent<engine::RectTransform>()->sizeDelta.y;
        // Turned positive, the last height is the depth of the lowest line. It must end more than
        // 80 above the board's lower edge: on a board 600 high, less than 520 down.
        EXPECT_LT(-above, board - 80.0F) << c.level;
        ASSERT_TRUE(h.tap("ui:PopupReward/btnQuit"));
    }
}

TEST(Rewards, ALevelUpOpensWithABurstOfStarsAndItsFanfare) {
    GameHarness h("fanfare");
    h.newFarm();
    // The sound may have been played before this point, so the test counts from here and expects
    // exactly one more.
    const size_t before = h.engine().audio().timesPlayed("LevelUp");
    reach(2);
    EXPECT_EQ(h.engine().audio().timesPlayed("LevelUp"), before + 1);
    engine::GameObject& stars = *board().stars;
    ASSERT_GT(stars.childCount(), 6U);
    // Gives the distance of the star that has travelled furthest from the burst's centre, which is
    // 0 while all of them are still there.
    const auto farthest = [&stars] {
        float reach = 0.0F;
        for (size_t i = 0; i < stars.childCount(); ++i) {
            const engine::Vec2 at = stars.child(i)->getComponent<engine::RectTransform>()->anchoredPosition;
            reach = std::max(reach, std::hypot(at.x, at.y));
        }
        return reach;
    };
    EXPECT_FLOAT_EQ(farthest(), 0.0F);
    // Halfway through, the stars must be well spread and the first still more than half opaque.
    // The next step brings the time to 0.5 + 0.6 = 1.1 bursts, just past the end, where every star
    // must be fully transparent.
    h.seconds(game::PopupReward::kBurstSeconds * 0.5);
    EXPECT_GT(farthest(), 60.0F);
    EXPECT_GT(stars.child(0)->getComponent<engine::Image>()->color.a, 0.5F);
    h.seconds(game::PopupReward::kBurstSeconds * 0.6);
    // Burst and gone: the stars do not stay over the board's lines.
    for (size_t i = 0; i < stars.childCount(); ++i)
        EXPECT_FLOAT_EQ(stars.child(i)->getComponent<engine::Image>()->color.a, 0.0F) << i;
}

TEST(Rewards, ALevelWithoutARowOpensNoBoard) {
    GameHarness h("no-row");
    h.newFarm();
    const int32_t gold = game::GameManager::Instance()->gold;
    // The level itself must still rise. What stays away is the board, and the gold is unchanged
    // after all four levels.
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
    // Every level is taken in turn, because the limits add up over the rewards and a skipped level
    // would leave its share out.
    for (int32_t level = 2; level <= 26; ++level) {
        reach(level);
        // Some levels on the way, such as 21 and 25, open no board, and a tap on its button would
        // then fail the test.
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
    // The purse is changed before the reward arrives, and the two seconds below let it come. Were
    // the reward added, gold would be 101999 and rubies 103. It replaces both, leaving 2000 and
    // 100.
    game::GameManager::Instance()->gold = 99999;
    game::GameManager::Instance()->ruby = 3;
    h.seconds(2.0);
    EXPECT_EQ(h.state()["gold"], 2000);
    EXPECT_EQ(h.state()["ruby"], 100);
    EXPECT_EQ(h.state()["silo"]["numberLuaMi"], 6);
}

}  // namespace

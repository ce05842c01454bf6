#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/KeyValueStore.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/economy/GameManager.hpp"
#include "game/popups/PopupFreeCoin.hpp"
#include "game/screens/GameScene.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::PopupFreeCoin;
using testing_support::GameHarness;

// Every free-coin key of the store, in key order.
std::vector<std::string> signInKeys(GameHarness& h) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : h.engine().store().values()) {
        if (key.ends_with(PopupFreeCoin::kKeySuffix)) keys.push_back(key);
    }
    return keys;
}

int32_t gold() {
    return game::GameManager::Instance()->gold;
}

void claim(GameHarness& h) {
    ASSERT_TRUE(h.tap("ui:btnEvent"));
    h.seconds(0.4);
    ASSERT_TRUE(h.tap("ui:PopupFreeCoin/btnFreeGold"));
    h.seconds(0.4);
}

TEST(FreeCoin, TheDayKeysAreMMddyyyy) {
    EXPECT_EQ(PopupFreeCoin::SignInKey(*engine::DateTime::parse("2026-01-05 23:59:59")),
              "01/05/2026freeCoinSignIn");
    EXPECT_EQ(PopupFreeCoin::DateText(*engine::DateTime::parse("2026-12-24 00:00:00")), "12/24/2026");
}

TEST(FreeCoin, AClaimWritesTodaysKeyAndRemovesYesterdays) {
    GameHarness h("coins-keys", "2026-06-10 10:00:00");
    h.engine().store().setInt("06/09/2026freeCoinSignIn", 1);
    h.newFarm();
    claim(h);
    EXPECT_EQ(gold(), 2015);
    EXPECT_EQ(signInKeys(h), std::vector<std::string>{"06/10/2026freeCoinSignIn"});
    EXPECT_EQ(h.engine().store().getInt("06/10/2026freeCoinSignIn"), 1);
    EXPECT_FALSE(h.engine().store().hasUnsavedChanges());  // saved at once
}

// The old way deleted the key of "now minus a day" after writing the key of the popup's own day, the
// day before midnight: the key just written went, and the chest paid on every tap.
TEST(FreeCoin, AcrossMidnightEachDayPaysOnceAndOnlyOnce) {
    GameHarness h("coins-midnight", "2026-06-10 23:59:00");
    h.newFarm();
    claim(h);
    EXPECT_EQ(gold(), 2015);
    h.clock().set(*engine::DateTime::parse("2026-06-11 00:01:00"));
    for (int tap = 0; tap < 3; ++tap)
        claim(h);
    EXPECT_EQ(gold(), 2030);
    EXPECT_EQ(signInKeys(h), std::vector<std::string>{"06/11/2026freeCoinSignIn"});
    EXPECT_EQ(game::GameScene::Instance()->txtNotifiSystem->text, "You only get 1 time a day");
}

TEST(FreeCoin, ASecondTapWhileTheChestSlidesOutPaysNothingMore) {
    GameHarness h("coins-double", "2026-06-10 10:00:00");
    h.newFarm();
    ASSERT_TRUE(h.tap("ui:btnEvent"));
    h.seconds(0.4);
    ASSERT_TRUE(h.tap("ui:PopupFreeCoin/btnFreeGold"));
    auto* popup = dynamic_cast<PopupFreeCoin*>(game::GameScene::Instance()->popupFreeCoin.get());
    ASSERT_NE(popup, nullptr);
    popup->OnFreeCoinClick();
    h.seconds(0.5);
    EXPECT_EQ(gold(), 2015);
    EXPECT_EQ(game::GameScene::Instance()->txtNotifiSystem->text, "You get 15 gold and 5 diamonds");
    // The reward ran once and is gone: closing again without an action of its own runs nothing.
    EXPECT_FALSE(popup->_okCallback);
}

TEST(FreeCoin, TheStarPulsesOnlyWhileThePopupShows) {
    GameHarness h("coins-star", "2026-06-10 10:00:00");
    h.newFarm();
    auto* popup = dynamic_cast<PopupFreeCoin*>(game::GameScene::Instance()->popupFreeCoin.get());
    ASSERT_TRUE(h.tap("ui:btnEvent"));
    h.seconds(0.4);
    EXPECT_TRUE(h.engine().tweens().isTweening(*popup->star));
    ASSERT_TRUE(h.tap("ui:PopupFreeCoin/btnQuit"));
    h.seconds(0.4);
    EXPECT_FALSE(popup->gameObject().activeInHierarchy());
    EXPECT_FALSE(h.engine().tweens().isTweening(*popup->star));
    EXPECT_EQ(gold(), 2000);
}

}  // namespace

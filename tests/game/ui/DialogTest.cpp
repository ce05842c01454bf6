/*
 * Opens the game's dialogs, presses their buttons and checks when the lock is given back, when the
 * popup is really gone and when its action runs. These moments differ: closing frees the lock at
 * once, while the slide or shrink goes on for about a third of a second and most actions wait for
 * its end. The waits are chosen to fall on either side of that end. Gold is the exception, as it
 * is added at the tap.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/UiControl.hpp"
#include "game/popups/PopupBuyGold.hpp"
#include "game/popups/PopupBuyRuby.hpp"
#include "game/popups/PopupExitGame.hpp"
#include "game/popups/PopupNotifiSystem.hpp"
#include "game/screens/GameScene.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

bool locked() {
    return game::UiControl::Instance()->isLockUI;
}

TEST(Dialogs, ASlidePopupUnlocksAtOnceAndFinishesAfterItsMove) {
    GameHarness h("slide");
    h.newFarm();
    auto& exit = dynamic_cast<game::PopupExitGame&>(*game::GameScene::Instance()->popupExitGame);
    int ok = 0;
    int cancel = 0;
    exit.ShowWithContainer();
    exit._okCallback = [&] { ++ok; };
    exit._cancelCallback = [&] { ++cancel; };
    exit.Open();
    EXPECT_TRUE(locked());
    h.seconds(0.3);
    EXPECT_FLOAT_EQ(exit.rectTransform->anchoredPosition.y, 0.0F);
    exit.OnNoClick();
    // The farm is free again while the popup is still on its way out, so the lock must not be
    // taken as a sign that it has gone.
    EXPECT_FALSE(locked());
    h.seconds(0.2);
    EXPECT_TRUE(exit.gameObject().activeInHierarchy());  // still sliding out
    EXPECT_EQ(cancel, 0);
    // Together with the 0.2 seconds before, this makes 0.35, just past the end of the slide.
    h.seconds(0.15);
    EXPECT_FALSE(exit.gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(exit.rectTransform->anchoredPosition.y, 2000.0F);
    EXPECT_EQ(ok, 0);  // the refusing button cleared the accepting action
    EXPECT_EQ(cancel, 1);

    exit.ShowWithContainer();
    // Only the accepting action is set again. The second one is still in place from the first
    // round, which is why its count goes on to 2.
    exit._okCallback = [&] { ++ok; };
    exit.Open();
    exit.OnYesClick();
    h.seconds(0.35);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 2);  // yes runs the accepting action, then the second one
}

TEST(Dialogs, TheSystemNoticeRunsItsActionOnceAfterShrinking) {
    GameHarness h("notice-popup");
    h.newFarm();
    game::GameScene& scene = *game::GameScene::Instance();
    int accepted = 0;
    scene.ShowPopupNotifiSystem("Happy holidays!", [&] { ++accepted; });
    EXPECT_EQ(h.state()["ui"]["systemNotice"], "Happy holidays!");
    h.seconds(0.3);
    ASSERT_TRUE(h.tap("ui:PopupNotifiSystem/btnYes"));
    EXPECT_EQ(accepted, 0);
    // The action waits for the shrinking to end: still 0 right after the tap, then 1.
    h.seconds(0.32);
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(h.state()["ui"]["systemNotice"], "");
    // Opened again without a new action: yes runs nothing.
    auto& notice = dynamic_cast<game::PopupNotifiSystem&>(*scene.popupNotifiSystem);
    notice.ShowWithContainer();
    // Shown without an action, so the one from the holiday notice must have been dropped after it
    // ran; otherwise the count would become 2.
    notice.Show("Again");
    h.seconds(0.3);
    ASSERT_TRUE(h.tap("ui:PopupNotifiSystem/btnYes"));
    h.seconds(0.35);
    EXPECT_EQ(accepted, 1);
}

TEST(Dialogs, TheRubyPopupGrantsFiveOnceEvenOnADoubleTap) {
    GameHarness h("ruby");
    h.newFarm();
    game::GameScene& scene = *game::GameScene::Instance();
    game::GameManager& g = *game::GameManager::Instance();
    scene.ShowBuyRuby();
    h.seconds(0.3);
    ASSERT_TRUE(h.tap("ui:PopupBuyRuby/btnBuy"));
    // The result of this tap is left unchecked, because the closing popup may or may not take it.
    // What counts is that the rubies are granted once.
    h.tap("ui:PopupBuyRuby/btnBuy");
    EXPECT_EQ(g.ruby, 100);  // granted when the popup has slid out
    h.seconds(0.4);
    EXPECT_EQ(g.ruby, 105);
    scene.ShowBuyRuby();
    h.seconds(0.3);
    ASSERT_TRUE(h.tap("ui:PopupBuyRuby/btnQuit"));
    h.seconds(0.4);
    // Closing with the quit button grants nothing, even after the slide has ended.
    EXPECT_EQ(g.ruby, 105);
}

TEST(Dialogs, TheGoldPopupAddsItsAmountAtOnce) {
    GameHarness h("gold");
    h.newFarm();
    game::GameScene& scene = *game::GameScene::Instance();
    game::GameManager& g = *game::GameManager::Instance();
    const std::pair<const char*, int32_t> buttons[] = {
        {"btnBuy1", 1000}, {"btnBuy2", 2000}, {"btnBuy3", 3000}};
    // Starts from the gold the farm has and adds up over the three purchases: 1000, 3000 and then
    // 6000 above it.
    int32_t expected = g.gold;
    for (const auto& [button, amount] : buttons) {
        scene.ShowBuyGold();
        h.seconds(0.3);
        ASSERT_TRUE(h.tap(std::string("ui:PopupBuyGold/") + button));
        expected += amount;
        EXPECT_EQ(g.gold, expected) << button;
        // The popup has to be gone before the next round opens it again.
        h.seconds(0.4);
        EXPECT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array());
    }
}

}  // namespace

namespace {

// The lock is a count with one share for each open popup: 1 after the first, 2 after the second,
// still 2 when the first is opened again, 1 after it closes, and 0 only when both are closed.
TEST(Dialogs, EachOpenPopupHoldsTheLockUntilItCloses) {
    GameHarness h("lock-count");
    h.newFarm();
    game::GameScene& scene = *game::GameScene::Instance();
    auto& exit = dynamic_cast<game::PopupExitGame&>(*scene.popupExitGame);
    auto& gold = dynamic_cast<game::PopupBuyGold&>(*scene.popupBuyGold);
    exit.ShowWithContainer();
    exit.Open();
    gold.ShowWithContainer();
    gold.Open();
    exit.Open();  // opened again while open: still one lock
    exit.Close();
    EXPECT_TRUE(locked());
    exit.Close();  // a second close of the same popup gives up nothing more
    EXPECT_TRUE(locked());
    gold.Close();
    EXPECT_FALSE(locked());
    EXPECT_EQ(game::UiControl::Instance()->Locks(), 0);
}

}  // namespace

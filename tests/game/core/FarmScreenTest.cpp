/*
 * Plays the farm screen through the harness: taps on named controls, runs frames or seconds, then
 * reads the result from the scene's objects, the state report or the store. The tests reach the
 * game through its singletons, which are there only once newFarm has brought the farm up; the
 * splash test alone starts earlier. Many checks depend on elapsed time, so the waits between taps
 * are part of what is tested.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/UiControl.hpp"
#include "game/popups/DialogHandler.hpp"
#include "game/popups/PopupExitGame.hpp"
#include "game/screens/GameScene.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

// A stand-in for the shop's popup: opens and closes at once.
class ShopStandIn : public game::DialogHandler {
  public:
    // Counts calls of Open, which tells an ignored press from one that opened the shop again.
    int opened = 0;
    void Open() override {
        ++opened;
        DialogHandler::Open();
    }
    void Close() override {
        HideWithContainer();
        DialogHandler::Close();
    }
};

ShopStandIn& installShop(GameHarness& h) {
    engine::GameObject& container = h.scene().createObject("ShopContainer");
    container.addComponent<engine::RectTransform>();
    engine::GameObject& board = h.scene().createObject("PopupShop", &container);
    board.addComponent<engine::RectTransform>();
    auto& shop = board.addComponent<ShopStandIn>();
    container.setActive(false);
    game::GameScene::Instance()->popupShop = shop;
    return shop;
}

// The name of the sprite now on the pause button, to be compared with the scene's two faces.
std::string pauseFace() {
    return game::GameScene::Instance()->btnPause->gameObject().getComponent<engine::Image>()->sprite;
}

TEST(FarmScreen, ShopButtonIgnoresPressesLessThanAThirdOfASecondApart) {
    GameHarness h("shop");
    h.newFarm();
    ShopStandIn& shop = installShop(h);
    ASSERT_TRUE(h.tap("ui:btnShop"));
    EXPECT_EQ(shop.opened, 1);
    EXPECT_TRUE(shop.gameObject().activeInHierarchy());
    h.seconds(0.2);
    ASSERT_TRUE(h.tap("ui:btnShop"));  // 0.2 s later: ignored, the shop stays
    EXPECT_TRUE(shop.gameObject().activeInHierarchy());
    // This press comes 0.5 s after the ignored one and about 0.7 s after the one that opened the
    // shop, so it is past the limit whichever of them the wait is counted from.
    h.seconds(0.5);
    ASSERT_TRUE(h.tap("ui:btnShop"));  // 0.5 s later: closes it
    EXPECT_FALSE(shop.gameObject().activeInHierarchy());
    EXPECT_EQ(shop.opened, 1);
}

TEST(FarmScreen, PopupLockKeepsTopBarButtonsFromOpeningAnother) {
    GameHarness h("lock");
    h.newFarm();
    ShopStandIn& shop = installShop(h);
    // The lock is set by hand with no popup open, so the lock alone must stop both buttons. The
    // taps still return true: the buttons are hit, but nothing opens.
    game::UiControl::Instance()->isLockUI = true;
    ASSERT_TRUE(h.tap("ui:btnPause"));
    ASSERT_TRUE(h.tap("ui:btnShop"));
    EXPECT_EQ(shop.opened, 0);
    EXPECT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array());
}

TEST(FarmScreen, PauseTwiceShowsAndHidesTheLeaveConfirmation) {
    GameHarness h("pause");
    h.newFarm();
    game::GameScene& scene = *game::GameScene::Instance();
    ASSERT_TRUE(h.tap("ui:btnPause"));
    EXPECT_TRUE(scene.isPause);
    // sprPause is the face worn while isPause is true, and sprPlay the one worn while the farm
    // plays.
    EXPECT_EQ(pauseFace(), scene.sprPause);
    EXPECT_TRUE(game::UiControl::Instance()->isLockUI);
    h.seconds(0.4);
    ASSERT_TRUE(h.tap("ui:btnPause"));
    EXPECT_FALSE(scene.isPause);
    EXPECT_EQ(pauseFace(), scene.sprPlay);
    h.seconds(0.4);
    // The second press takes the confirmation back; it must not count as leaving, so the farm is
    // still the scene.
    EXPECT_EQ(h.state()["scene"], "Tillhaven");
    EXPECT_FALSE(scene.popupExitGame->gameObject().activeInHierarchy());
}

TEST(FarmScreen, TheTopBarShowsTheLevelsProgressAndThePauseSignWhileTheFarmPlays) {
    GameHarness h("top-bar");
    h.newFarm();
    game::GameScene& scene = *game::GameScene::Instance();
    // The bar is filled by its horizontal scale, from 0 to 1: 8 of 10 gives 0.8, and 25 of 10
    // would give 2.5 but must stop at 1.
    const auto fill = [&scene] { return scene.scoreBar->transform().localScale().x; };
    game::GameManager::Instance()->experience = 8;
    // Experience is written straight into the manager, so a frame has to run before the text and
    // the bar are read.
    h.frames(1);
    EXPECT_EQ(scene.txtScore->text, "8/10");
    EXPECT_FLOAT_EQ(fill(), 0.8F);
    game::GameManager::Instance()->experience = 25;  // more than the level needs: full, not past
    h.frames(1);
    EXPECT_FLOAT_EQ(fill(), 1.0F);
    EXPECT_EQ(pauseFace(), "ui:Leave");
    ASSERT_TRUE(h.tap("ui:btnPause"));
    EXPECT_EQ(pauseFace(), "ui:Play");
}

TEST(FarmScreen, TheSplashBarFillsOnceAndNeverEmptiesAgain) {
    GameHarness h("splash");
    // The splash screen goes when the lobby has loaded, and its bar with it.
    const engine::Ref<engine::GameObject> bar = h.scene().findPath("Canvas/ProgressLoad/ProgressLoadFill");
    ASSERT_NE(bar.get(), nullptr);
    float last = 0.0F;
    for (int i = 0; i < 300; ++i) {
        h.frames(1);
        // The bar goes away with the splash scene and the Ref then gives null, so it is asked
        // again after each frame, before the scale is read.
        if (bar.get() == nullptr) break;
        const float now = bar->transform().localScale().x;
        EXPECT_GE(now, last) << "frame " << i;
        last = now;
    }
    // last still holds the scale from the final frame in which the bar existed, so the bar must
    // have been full before the splash left.
    EXPECT_FLOAT_EQ(last, 1.0F);
    EXPECT_EQ(h.state()["scene"], "Menu");
}

TEST(FarmScreen, AcceptingTheLeaveConfirmationSavesBeforeTheLobbyLoads) {
    GameHarness h("leave");
    h.newFarm();
    // Changed only in memory; the store keeps 2000 until the farm is saved, which makes the moment
    // of saving visible.
    game::GameManager::Instance()->gold = 2345;
    ASSERT_TRUE(h.tap("ui:btnPause"));
    h.seconds(0.4);
    EXPECT_EQ(h.engine().store().getInt("Gold"), 2000);  // as the first level saved it
    ASSERT_TRUE(h.tap("ui:PopupExitGame/btnYes"));
    // Still within the popup's slide out, so nothing may have been saved yet.
    h.seconds(0.2);
    EXPECT_EQ(h.engine().store().getInt("Gold"), 2000);
    // The slide out ends: the farm is saved, and the lobby comes in at the end of that frame.
    for (int frame = 0; frame < 30 && h.state()["scene"] == "Tillhaven"; ++frame)
        h.frames(1);
    EXPECT_EQ(h.state()["scene"], "Menu");
    EXPECT_EQ(h.engine().store().getInt("Gold"), 2345);
    // The new gold must be committed, not merely set in the store and waiting for a later save.
    EXPECT_FALSE(h.engine().store().hasUnsavedChanges());
}

// The second notice comes 2 s into the first. It must still show 3 s later, 5 s after the first
// began, and be gone 0.6 s after that, so its time is counted from its own start.
TEST(FarmScreen, ANewNoticeDuringTheFadeShowsAtFullStrength) {
    GameHarness h("notice");
    h.newFarm();
    game::GameScene& scene = *game::GameScene::Instance();
    scene.ShowNotifiSystem("Full warehouse");
    h.seconds(2.0);
    // Below 0.9 proves that the fade had begun; without it the return to full strength would show
    // nothing.
    const float faded = scene.txtNotifiSystem->color.a;
    EXPECT_LT(faded, 0.9F);
    scene.ShowNotifiSystem("Warehouses full of food");
    h.frames(1);
    EXPECT_EQ(h.state()["ui"]["notice"], "Warehouses full of food");
    EXPECT_GT(scene.txtNotifiSystem->color.a, 0.95F);
    h.seconds(3.0);
    EXPECT_EQ(h.state()["ui"]["notice"], "Warehouses full of food");  // the first fade no longer ends it
    h.seconds(0.6);
    EXPECT_EQ(h.state()["ui"]["notice"], "");
}

}  // namespace

/*
 * Tests the common ground the game's screens stand on: managers with a single instance, handlers
 * registered by name, text and screen helpers, and the cache of sprites. The rule that runs
 * through most of them is that the first one wins: a second manager, handler or cache is turned
 * away and the first goes on working. Refusals are seen in return values, in the number of logged
 * errors, or in counters where a wrongly called handler would add 100 instead of 1.
 */
#include <gtest/gtest.h>

#include "engine/scene/Screen.hpp"
#include "game/common/MainThreadManager.hpp"
#include "game/common/Utils.hpp"
#include "game/economy/GameManager.hpp"
#include "game/popups/LoadSpriteManager.hpp"
#include "game/popups/PopupExitGame.hpp"
#include "game/popups/UIController.hpp"
#include "game/popups/ViewScript.hpp"
#include "game/screens/GameScene.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;

// Tests compare this with an earlier count, so errors logged before do not matter.
size_t errors(GameHarness& h) {
    return h.log().count(engine::LogLevel::Error);
}

TEST(Framework, ASecondManagerLeavesTheFirstRegistered) {
    GameHarness h("singleton");
    h.farm();
    game::GameManager* first = game::GameManager::Instance();
    ASSERT_NE(first, nullptr);
    auto& second = h.scene().createObject("Another").addComponent<game::GameManager>();
    EXPECT_EQ(game::GameManager::Instance(), first);
    first->gameObject().destroy();
    // Lets the destruction take effect before the instance is asked for again.
    h.frames(1);
    EXPECT_EQ(game::GameManager::Instance(), nullptr);  // destroyed counts as none; nothing takes its place
    (void)second;
}

// No farm is opened first: asking for the instance is enough to create it and its object.
TEST(Framework, TheMainThreadDispatcherIsMadeOnceOnDemand) {
    GameHarness h("dispatcher");
    game::MainThreadManager* made = game::MainThreadManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "(singleton) game::MainThreadManager");
    EXPECT_EQ(game::MainThreadManager::Instance(), made);
    int runs = 0;
    game::MainThreadManager::ExecuteOnMainThread([&] { ++runs; });
    // Two frames: the first would be enough to run the action, and the second shows that it is not
    // run again.
    h.frames(2);
    EXPECT_EQ(runs, 1);
}

TEST(Framework, NamedHandlerRegistries) {
    GameHarness h("registries");
    h.farm();
    game::DialogHandler& dialog = *game::GameScene::Instance()->popupExitGame;
    int a = 0;
    EXPECT_TRUE(dialog.AddAction({"Refresh", [&] { ++a; }}));
    const size_t before = errors(h);
    EXPECT_FALSE(dialog.AddAction({"Refresh", [&] { a += 100; }}));
    EXPECT_EQ(errors(h), before + 1);
    dialog.Run("Refresh");
    dialog.Run("Nothing");
    // Removal goes by name alone, so the handler may be left empty.
    dialog.RemoveAction({"Refresh", nullptr});
    dialog.Run("Refresh");
    // One run in all: the duplicate would have made it 101, and the runs under an unknown or
    // removed name do nothing.
    EXPECT_EQ(a, 1);

    auto& view = h.scene().createObject("View").addComponent<game::ViewScript>();
    int updates = 0;
    view.RegisterUpdater({"OnGold", [&](const game::ParamMap&) { ++updates; }});
    view.RegisterUpdater({"OnGold", [&](const game::ParamMap&) { updates += 100; }});  // ignored
    view.OnUpdateUI("OnGold", {});
    view.OnUpdateUI("OnRuby", {});
    EXPECT_EQ(updates, 1);
    // Reads only the newest log entry, so nothing that logs may be put between the call for OnRuby
    // and this check.
    EXPECT_NE(h.log().recent().back().find("Not Register delegate OnRuby"), std::string::npos);

    game::UIController controller(h.log());
    controller.StartController(&view);
    EXPECT_EQ(controller.View, &view);
    int events = 0;
    EXPECT_TRUE(controller.RegisterHandlerEvent({"Buy", [&](const game::ParamMap&) { ++events; }}));
    EXPECT_FALSE(controller.RegisterHandlerEvent({"Buy", [&](const game::ParamMap&) { events += 100; }}));
    // The known event reaches its first handler; the unknown one after it is passed over and
    // leaves the count at 1.
    controller.OnHandlerEvent("Buy", {});
    controller.OnHandlerEvent("Sell", {});
    EXPECT_EQ(events, 1);
}

TEST(Framework, UtilsParseTrimmedTextsAndScaleToTheScreen) {
    GameHarness h("utils");
    EXPECT_EQ(game::Utils::GetInt(" 42 "), 42);
    // The whole text must be a number: a leading digit is not enough, and a failure gives 0, the
    // same as a real zero.
    EXPECT_EQ(game::Utils::GetInt("4x"), 0);
    EXPECT_EQ(game::Utils::GetInt(""), 0);
    EXPECT_FALSE(game::Utils::IsInt("4x"));
    EXPECT_FLOAT_EQ(game::Utils::GetFloat(" 2.5"), 2.5F);
    EXPECT_FALSE(game::Utils::IsDouble("abc"));
    // Tells whether the text says true, in whatever case, and not whether it can be read as a
    // truth value.
    EXPECT_FALSE(game::Utils::IsBool("false"));
    EXPECT_TRUE(game::Utils::IsBool("TRUE"));
    EXPECT_FALSE(game::Utils::IsBool("yes"));
    // At 1600 by 960 a length of 100 becomes 200 both ways, so the sizes are meant for a screen of
    // 800 by 480.
    h.engine().screen().resize(1600, 960);
    EXPECT_FLOAT_EQ(game::Utils::ResizeWidth(100), 200.0F);
    EXPECT_FLOAT_EQ(game::Utils::ResizeHeight(100), 200.0F);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(game::Utils::Random(1, 3));
    // Both ends of the range can be drawn. In 200 draws the chance of missing one of three values
    // is negligible.
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
    EXPECT_TRUE(game::Utils::IsValidEmail("farmer.joe+eggs@example.org"));
    // A numeric host is accepted, while a host name without a dot is refused below.
    EXPECT_TRUE(game::Utils::IsValidEmail("a@10.0.0.1"));
    EXPECT_FALSE(game::Utils::IsValidEmail("farmer@@example.org"));
    EXPECT_FALSE(game::Utils::IsValidEmail("farmer@example"));
}

TEST(Framework, TheSpriteCacheKeepsItsFirstInstanceAndReportsBadNames) {
    GameHarness h("sprites");
    h.seconds(1.6);  // the lobby makes the cache, which outlives it
    game::LoadSpriteManager* cache = game::LoadSpriteManager::Instance();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->getSpriteLoaded("Wheat", "Plant"), "icon:Wheat");
    const size_t before = errors(h);
    EXPECT_EQ(cache->getSpriteLoaded("Unicorn", "Plant"), "");
    // A missing sprite gives an empty name and exactly one logged error, so the caller can carry
    // on.
    EXPECT_EQ(errors(h), before + 1);
    h.scene().createObject("Second").addComponent<game::LoadSpriteManager>();
    h.frames(1);
    EXPECT_EQ(game::LoadSpriteManager::Instance(), cache);
    // The later cache removes its whole object, not just itself.
    EXPECT_EQ(h.scene().find("Second", true), nullptr);
    h.farm();
    // The same instance is still there after the change from the lobby to the farm.
    EXPECT_EQ(game::LoadSpriteManager::Instance(), cache);
}

}  // namespace

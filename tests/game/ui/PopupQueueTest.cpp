// One popup at a time: what the game opens by itself waits its turn, a level's board first, then the
// holiday's question, then the rest, each rank in the order asked; nothing opens while the screen is
// taken, and a farm that has not settled opens only a level's board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/PopupQueue.hpp"
#include "game/screens/GameScene.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::PopupQueue;
using Turn = PopupQueue::Turn;
using testing_support::GameHarness;

struct Asked {
    Turn turn;
    std::string name;
};

TEST(PopupQueue, ThePopupsOpenOneAServingByTheirTurnsRankEachRankInTheOrderAsked) {
    struct Case {
        const char* what;
        std::vector<Asked> asked;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases{
        {"a level's board before the holiday before the rest",
         {{Turn::Other, "notice"}, {Turn::Holiday, "holiday"}, {Turn::LevelUp, "level"}},
         {"level", "holiday", "notice"}},
        {"the welcome back after the holiday, before the rest",
         {{Turn::Other, "notice"},
          {Turn::WelcomeBack, "welcome"},
          {Turn::Holiday, "holiday"},
          {Turn::LevelUp, "level"}},
         {"level", "holiday", "welcome", "notice"}},
        {"each rank in the order asked",
         {{Turn::Other, "first"},
          {Turn::LevelUp, "level 2"},
          {Turn::Other, "second"},
          {Turn::LevelUp, "level 3"}},
         {"level 2", "level 3", "first", "second"}},
        {"nothing asked, nothing opened", {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupQueue queue;
        std::vector<std::string> opened;
        for (const Asked& a : c.asked)
            queue.Ask(a.turn, [&opened, name = a.name] { opened.push_back(name); });
        // The screen taken: every popup waits.
        queue.Serve(false, true);
        EXPECT_TRUE(opened.empty());
        for (size_t i = 0; i < c.opened.size(); ++i) {
            queue.Serve(true, true);
            ASSERT_EQ(opened.size(), i + 1);
        }
        EXPECT_EQ(opened, c.opened);
        EXPECT_TRUE(queue.Empty());
    }
}

TEST(PopupQueue, UntilTheFarmSettlesOnlyALevelsBoardOpens) {
    PopupQueue queue;
    std::vector<std::string> opened;
    queue.Ask(Turn::Holiday, [&opened] { opened.emplace_back("holiday"); });
    queue.Serve(true, false);
    EXPECT_TRUE(opened.empty());
    queue.Ask(Turn::LevelUp, [&opened] { opened.emplace_back("level"); });
    queue.Serve(true, false);
    queue.Serve(true, false);
    EXPECT_EQ(opened, std::vector<std::string>{"level"});
    queue.Serve(true, true);
    EXPECT_EQ(opened, (std::vector<std::string>{"level", "holiday"}));
}

// On the farm: a notice asked while the player's shop shows waits, and opens once the shop has closed.
TEST(PopupQueue, ANoticeAskedWhileTheShopShowsOpensOnceItHasClosed) {
    GameHarness h("queue-shop");
    h.newFarm();
    ASSERT_TRUE(h.tap("ui:btnShop"));
    h.seconds(0.5);
    ASSERT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array({"PopupShop"}));
    game::GameScene::Instance()->ShowPopupNotifiSystem("The truck is back", {});
    h.seconds(0.5);
    EXPECT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array({"PopupShop"}));
    EXPECT_EQ(h.state()["ui"]["systemNotice"], "");
    ASSERT_TRUE(h.tap("ui:btnShop"));
    h.seconds(0.6);
    EXPECT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array({"PopupNotifiSystem"}));
    EXPECT_EQ(h.state()["ui"]["systemNotice"], "The truck is back");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/HolidayKinds.hpp"
#include "game/economy/GameManager.hpp"
#include "game/environment/SkyFarm.hpp"
#include "game/popups/GameEvent.hpp"
#include "game/popups/PanelGift.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;
using testing_support::openPlayedFarm;

std::string notice(GameHarness& h) {
    return h.state()["ui"]["systemNotice"];
}
std::string banner(GameHarness& h) {
    return h.state()["events"]["banner"];
}

TEST(Holidays, EachHolidayOpensTheFarmWithItsNoticeAndOtherDaysDoNot) {
    for (const game::HolidayKind& holiday : game::HolidayKinds::All()) {
        const std::string date = "2027-" + std::string(holiday.month < 10 ? "0" : "") +
                                 std::to_string(holiday.month) + "-" + (holiday.day < 10 ? "0" : "") +
                                 std::to_string(holiday.day) + " 09:00:00";
        GameHarness h("notice", date.c_str());
        openPlayedFarm(h);
        h.seconds(0.4);
        EXPECT_EQ(notice(h), holiday.notice.english) << holiday.name;
    }
    GameHarness h("no-notice", "2027-01-02 09:00:00");
    openPlayedFarm(h);
    h.seconds(0.4);
    EXPECT_EQ(notice(h), "");
}

// A new farm on Christmas: the notice and the new game's reward board, each holding the farm, and the
// welcome only once both are gone.
TEST(Holidays, ANewFarmOnAHolidayGreetsOnceTheRewardAndThenTheNoticeHaveClosed) {
    GameHarness h("new-christmas", "2026-12-25 10:00:00");
    h.farm();
    h.seconds(2.0);
    // One popup at a time: the new game's reward board alone, the holiday's question after it.
    EXPECT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array({"PopupReward"}));
    EXPECT_EQ(notice(h), "");
    h.seconds(12.0);
    EXPECT_EQ(h.state()["events"]["FIRST_PLAY"], 0);
    ASSERT_TRUE(h.tap("ui:PopupReward/btnQuit"));
    EXPECT_EQ(notice(h), "Christmas is coming, fireworks for any warmer holidays!");
    EXPECT_EQ(h.state()["ui"]["openPopups"], nlohmann::json::array({"PopupNotifiSystem"}));
    EXPECT_EQ(h.state()["ui"]["isLockUI"], true);
    h.seconds(0.5);
    ASSERT_TRUE(h.tap("ui:PopupNotifiSystem/btnNo"));
    h.seconds(0.5);
    EXPECT_EQ(notice(h), "");
    EXPECT_EQ(h.state()["ui"]["isLockUI"], false);
    EXPECT_EQ(h.state()["events"]["FIRST_PLAY"], 1);
    EXPECT_EQ(h.state()["events"]["isStartGameEvent"], true);
    h.seconds(9.3);
    EXPECT_EQ(banner(h), "");
    h.seconds(0.3);
    EXPECT_EQ(banner(h), "Welcome to the Brindlecroft!");
    // It shows three seconds, grows, fades, and is gone.
    h.seconds(4.0);
    EXPECT_EQ(banner(h), "");
    EXPECT_EQ(h.state()["events"]["isStartGameEvent"], false);
    // The welcome took this visit's greeting; Christmas greets at the next one.
    EXPECT_EQ(h.state()["events"]["25-12"], 0);
}

// Enters the played farm at a time and tells whether a greeting is on its way.
bool greets(GameHarness& h, const char* when) {
    h.clock().set(*engine::DateTime::parse(when));
    h.start();
    openPlayedFarm(h);
    h.seconds(0.3);
    if (!notice(h).empty()) {
        EXPECT_TRUE(h.tap("ui:PopupNotifiSystem/btnNo"));
    }
    h.seconds(0.5);
    const bool greeting = h.state()["events"]["isStartGameEvent"];
    h.quit();
    return greeting;
}

TEST(Holidays, EachHolidayGreetsOnceAYear) {
    GameHarness h("yearly", "2026-12-25 09:00:00");
    h.quit();
    EXPECT_TRUE(greets(h, "2026-12-25 09:00:00"));
    EXPECT_FALSE(greets(h, "2026-12-25 18:00:00"));
    // No other holiday came between: next Christmas still greets.
    EXPECT_TRUE(greets(h, "2027-12-25 09:00:00"));
    h.start();
    EXPECT_EQ(h.engine().store().getInt("25-12"), 2027);
    h.quit();
    // Another holiday's greeting clears the flags of the others.
    EXPECT_TRUE(greets(h, "2028-01-01 09:00:00"));
    h.start();
    EXPECT_EQ(h.engine().store().getInt("25-12"), 0);
    EXPECT_EQ(h.engine().store().getInt("1-1"), 2028);
}

game::PanelGift& gift(GameHarness& h) {
    return *h.scene().findObjectOfType<game::PanelGift>();
}

TEST(Holidays, TheGiftOpensInTwoTapsAndPaysAtMostOnceADay) {
    GameHarness h("gift", "2026-06-10 12:00:00");
    openPlayedFarm(h);
    h.frames(2);
    ASSERT_TRUE(gift(h).Shown());
    const int32_t gold = game::GameManager::Instance()->gold;
    ASSERT_TRUE(h.tap("ui:btnGift"));
    EXPECT_EQ(game::GameManager::Instance()->gold, gold);
    ASSERT_TRUE(h.tap("ui:btnGift"));
    const int32_t paid = game::GameManager::Instance()->gold - gold;
    EXPECT_GE(paid, game::PanelGift::kLeastGold);
    EXPECT_LE(paid, game::PanelGift::kMostGold);
    EXPECT_EQ(h.state()["events"]["gift"]["paidToday"], true);
    ASSERT_TRUE(h.tap("ui:btnGift"));
    EXPECT_EQ(game::GameManager::Instance()->gold, gold + paid);
    // The opened box goes once its coins have shown.
    h.seconds(3.1);
    EXPECT_FALSE(gift(h).Shown());
    // Coming back the same day finds no gift; the next day has one again.
    h.quit();
    h.start();
    openPlayedFarm(h);
    h.frames(2);
    EXPECT_FALSE(gift(h).Shown());
    h.quit();
    h.clock().shift(24 * 3600);
    h.start();
    openPlayedFarm(h);
    h.frames(2);
    EXPECT_TRUE(gift(h).Shown());
}

// A farm opened again on that day, with the gift box opened if it shows; true when it paid.
bool openTheGift(GameHarness& h) {
    h.start();
    openPlayedFarm(h);
    h.frames(2);
    const int32_t gold = game::GameManager::Instance()->gold;
    if (gift(h).Shown()) {
        h.tap("ui:btnGift");
        h.tap("ui:btnGift");
    }
    const bool paid = game::GameManager::Instance()->gold > gold;
    h.quit();
    return paid;
}

TEST(Holidays, TheGiftPaysOnceForACalendarDayWhateverTheClockDoes) {
    GameHarness h("gift-clock", "2026-06-10 12:00:00");
    h.quit();
    EXPECT_TRUE(openTheGift(h));
    h.clock().shift(-24 * 3600);
    EXPECT_TRUE(openTheGift(h));  // the day before had not paid
    h.clock().shift(24 * 3600);
    EXPECT_FALSE(openTheGift(h));
    h.clock().shift(-24 * 3600);
    EXPECT_FALSE(openTheGift(h));
    h.clock().shift(2 * 24 * 3600);
    EXPECT_TRUE(openTheGift(h));
}

TEST(Holidays, AGiftTappedBeforeItIsArmedCountsNothing) {
    GameHarness h("gift-early", "2026-06-10 12:00:00");
    h.farm();
    // The new game's reward board holds the farm: the gift waits.
    h.seconds(2.0);
    game::PanelGift& box = gift(h);
    EXPECT_FALSE(box.Shown());
    box.OnGiftClick();
    EXPECT_EQ(box.countClick, 0);
}

}  // namespace

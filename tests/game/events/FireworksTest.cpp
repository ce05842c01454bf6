/*
 * Checks buying fireworks, launching them and keeping their stock. The fireworks button is the
 * common entry: with no stock it opens the purchase, with some it starts a show in HomeStay that
 * takes one from countPhaoHoa at each tick. Tests set the gold and the stock directly on
 * GameManager after the farm is open. The waits after taps give popups time to open or close
 * before their state is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/InputField.hpp"
#include "game/economy/GameManager.hpp"
#include "game/environment/SkyFarm.hpp"
#include "game/events/HomeStay.hpp"
#include "game/events/ThanPhao.hpp"
#include "game/popups/PopupBuyfireworks.hpp"
#include "game/screens/GameScene.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::HomeStay;
using testing_support::GameHarness;

// Needs an open farm, since the popup is reached through the game scene.
game::PopupBuyfireworks& purchase() {
    return *dynamic_cast<game::PopupBuyfireworks*>(game::GameScene::Instance()->popupBuyFireworks.get());
}

// Asks for the instance at each call, so no test holds a reference across a quit and a new start.
game::GameManager& progress() {
    return *game::GameManager::Instance();
}

// Opens the purchase from the fireworks button with no fireworks in stock, and types into it.
void typeInPurchase(GameHarness& h, const std::string& text) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(h.tap("ui:btnPhaoHoa"));
    h.seconds(0.4);
    ASSERT_TRUE(purchase().gameObject().activeInHierarchy());
    // The tap puts the input field in focus; the typed text follows it there.
    ASSERT_TRUE(h.tap("ui:PopupBuyfireworks/inputFiled"));
    h.engine().input().textTyped(text);
    h.frames(1);
}

TEST(Fireworks, ThePurchaseSellsWholeNumbersAtFiveGoldAndRefusesEverythingElse) {
    struct Case {
        const char* typed;
        int32_t gold;
        bool sold;
        const char* notice;
        bool goldOffered = false;
    };
    // At 5 gold each, 429496730 fireworks cost 2147483650, just 3 above the 32-bit maximum; a
    // wrapped cost would be negative and seem affordable. 9999999999 does not fit 32 bits even as
    // a number of fireworks. For 3 fireworks, 14 gold is one too few and 15 is exactly enough.
    const Case cases[] = {
        {"3", 2000, true, ""},
        {" 3 ", 2000, true, ""},
        {"-5", 2000, false, "Buy at least 1 firework."},
        {"0", 2000, false, "Buy at least 1 firework."},
        {"abc", 2000, false, "The number of fireworks must be a whole number, like 3."},
        {"3.5", 2000, false, "The number of fireworks must be a whole number, like 3."},
        {"429496730", 2000, false, "That many fireworks cost more gold than a purse can hold."},
        {"9999999999", 2000, false, "That many fireworks cost more gold than a purse can hold."},
        {"3", 14, false, "Not enough gold for 3 fireworks.", true},
        {"3", 15, true, ""},
    };
    for (const Case& c : cases) {
        // A new farm for each case, so no gold, stock or open popup carries over.
        GameHarness h("buy", "2026-06-10 12:00:00");
        testing_support::openPlayedFarm(h);
        progress().gold = c.gold;
        typeInPurchase(h, c.typed);
        ASSERT_TRUE(h.tap("ui:PopupBuyfireworks/btnBuy"));
        // Each case that sells buys 3, so the price is 15. A refusal must leave both gold and
        // stock as they were.
        EXPECT_EQ(progress().gold, c.sold ? c.gold - 15 : c.gold) << c.typed;
        EXPECT_EQ(progress().countPhaoHoa, c.sold ? 3 : 0) << c.typed;
        EXPECT_EQ(h.state()["ui"]["notice"], c.notice) << c.typed;
        // A refused purchase stays open to be corrected; too little gold also offers gold.
        h.seconds(0.4);
        EXPECT_EQ(purchase().gameObject().activeInHierarchy(), !c.sold) << c.typed;
        const bool goldOffered =
            h.state()["ui"]["openPopups"].dump().find("PopupBuyGold") != std::string::npos;
        EXPECT_EQ(goldOffered, c.goldOffered) << c.typed;
    }
}

TEST(Fireworks, TheCostLineFollowsWhatIsTyped) {
    GameHarness h("cost", "2026-06-10 12:00:00");
    testing_support::openPlayedFarm(h);
    typeInPurchase(h, "3");
    EXPECT_EQ(h.state()["fireworks"]["txtChange"], "Total fireworks is 3, total money is 15 gold.");
    // One backspace empties the field, which clears the line instead of showing an error.
    h.engine().input().backspacePressed();
    h.frames(1);
    EXPECT_EQ(h.state()["fireworks"]["txtChange"], "");
    h.engine().input().textTyped("-5");
    h.frames(1);
    EXPECT_EQ(h.state()["fireworks"]["txtChange"], "Buy at least 1 firework.");
    // A refused entry leaves no quantity behind that could still be bought.
    EXPECT_EQ(purchase().quantity, 0);
    // Closing forgets what was typed.
    ASSERT_TRUE(h.tap("ui:PopupBuyfireworks/btnQuit"));
    h.seconds(0.4);
    EXPECT_EQ(purchase().inputFiled->text(), "");
    EXPECT_EQ(h.state()["fireworks"]["txtChange"], "");
}

int launchers(GameHarness& h) {
    return static_cast<int>(h.scene().findObjectsOfType<game::ThanPhao>(true).size());
}

TEST(Fireworks, AShowLaunchesOneFireworkEveryHalfSecondUntilTheStockIsEmpty) {
    GameHarness h("show", "2026-06-10 22:30:00");
    testing_support::openPlayedFarm(h);
    progress().countPhaoHoa = 3;
    ASSERT_TRUE(h.tap("ui:btnPhaoHoa"));
    HomeStay& show = *HomeStay::Instance();
    EXPECT_TRUE(show.IsShowRunning());
    // Read at 0.95, 1.45, 1.95 and 2.45 s. The first launch comes about a second after the tap, so
    // the first reading still finds all three.
    const int expected[] = {3, 2, 1, 0};
    h.seconds(0.95);
    for (const int stock : expected) {
        EXPECT_EQ(progress().countPhaoHoa, stock);
        h.seconds(0.5);
    }
    // The fourth tick found the stock empty and ended the show; the button works again.
    EXPECT_FALSE(show.IsShowRunning());
    EXPECT_FALSE(HomeStay::isClick);
    // A launcher rises for at most 0.75 s, so two were enough for three launches.
    EXPECT_LE(launchers(h), 2);
    // Long enough for the last fireworks to burn out and leave the count of those in flight.
    h.seconds(6.0);
    EXPECT_EQ(show.InFlight(), 0);
    // A second show uses the stored launchers and fireworks again.
    const size_t made = show.gameObject().childCount();
    progress().countPhaoHoa = 4;
    ASSERT_TRUE(h.tap("ui:btnPhaoHoa"));
    // Four launches from about 1 s to 2.5 s and the ending tick at 3 s all fit into 3.5 s.
    h.seconds(3.5);
    EXPECT_EQ(progress().countPhaoHoa, 0);
    EXPECT_LE(launchers(h), 2);
    // Four launches may add at most four children to what the first show left.
    EXPECT_LE(show.gameObject().childCount(), made + 4);
}

TEST(Fireworks, TheButtonBuysWithNoStockAndIsIgnoredWhileItsShowRuns) {
    GameHarness h("button", "2026-06-10 22:30:00");
    testing_support::openPlayedFarm(h);
    ASSERT_TRUE(h.tap("ui:btnPhaoHoa"));
    h.seconds(0.4);
    EXPECT_TRUE(purchase().gameObject().activeInHierarchy());
    ASSERT_TRUE(h.tap("ui:PopupBuyfireworks/btnQuit"));
    h.seconds(0.4);
    progress().countPhaoHoa = 6;
    ASSERT_TRUE(h.tap("ui:btnPhaoHoa"));
    // No time passes between the two taps, so the second comes while the show still waits for its
    // first launch.
    ASSERT_TRUE(h.tap("ui:btnPhaoHoa"));
    h.seconds(1.55);
    // One schedule only: two launches in 1.5 s, not four.
    EXPECT_EQ(progress().countPhaoHoa, 4);
}

TEST(Fireworks, TheHolidayOfferShowsFromFiveAndOffersToBuyBelow) {
    GameHarness h("offer", "2026-06-10 22:30:00");
    testing_support::openPlayedFarm(h);
    progress().countPhaoHoa = 4;
    // Called directly, as the holiday offer does not come from the button. With 4 in stock, one
    // below the limit, it asks instead of starting a show.
    HomeStay::Instance()->EventPhaoHoa();
    h.frames(1);
    EXPECT_EQ(h.state()["ui"]["systemNotice"],
              "The amount of fireworks is too little, do you want to buy more?");
    EXPECT_FALSE(HomeStay::Instance()->IsShowRunning());
    h.seconds(0.4);
    ASSERT_TRUE(h.tap("ui:PopupNotifiSystem/btnYes"));
    h.seconds(0.7);
    EXPECT_TRUE(purchase().gameObject().activeInHierarchy());
    progress().countPhaoHoa = 5;
    // At 5 the show starts at once, even with the purchase still open.
    HomeStay::Instance()->EventPhaoHoa();
    EXPECT_TRUE(HomeStay::Instance()->IsShowRunning());
}

TEST(Fireworks, TheStockIsSavedWithTheFarmAndTheButtonWorksAfterAReload) {
    GameHarness h("saved", "2026-06-10 22:30:00");
    testing_support::openPlayedFarm(h);
    progress().countPhaoHoa = 3;
    ASSERT_TRUE(h.tap("ui:btnPhaoHoa"));
    // Between the first launch at about 1 s and the second at 1.5 s, so exactly one has gone.
    h.seconds(1.2);
    ASSERT_EQ(progress().countPhaoHoa, 2);
    // Leaving while the show runs: what is left is kept.
    h.quit();
    h.start();
    h.farm();
    EXPECT_EQ(progress().countPhaoHoa, 2);
    // isClick is static and can outlive the farm it was set on. Left set by the show that was cut
    // short, it would make the button ignore this tap.
    ASSERT_TRUE(h.tap("ui:btnPhaoHoa"));
    EXPECT_TRUE(HomeStay::Instance()->IsShowRunning());
    // A stock that cannot be right is none.
    h.quit();
    h.start();
    // Written before farm() so that the farm finds the bad value when it loads its stock.
    h.engine().store().setInt("countPhaoHoa", -100);
    h.engine().store().save();
    h.farm();
    EXPECT_EQ(progress().countPhaoHoa, 0);
}

}  // namespace

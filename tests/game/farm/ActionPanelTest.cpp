/*
 * Drives the farm's action panel through a farm fixture and reads the result back from its texts,
 * bar, sub-panels and the ruby count. Most tests call the panel's display methods directly with
 * made-up times and prices, while the later ones tap, press and drag as a player does. A display
 * call names the object that Finish later acts on and the price it asks, so the finishing tests
 * first show a crop or plot and then call Finish. Changes to a crop are read a frame after the
 * call that causes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/farm/Item.hpp"
#include "game/popups/MoveItemPlan.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/PopupBuyRuby.hpp"
#include "game/popups/UiPlant.hpp"
#include "game/screens/GameScene.hpp"
#include "support/FarmFixture.hpp"

namespace {

using game::Plan;
using testing_support::FarmFixture;

// A missing text reads as "(none)", so a check for "" passes when the text exists and is blank,
// and fails when it is absent.
std::string text(const engine::Ref<engine::Text>& t) {
    return t ? t->text : "(none)";
}

// Asks for the whole chain of parents: a part that is switched on under a hidden parent counts as
// not shown, and so does a null reference.
bool shown(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeInHierarchy();
}

// The cases sit on the edges of the format: 35999 and 36000 seconds lie either side of ten hours,
// 360000 needs a third hour digit, and -5 is held at zero. For one in the middle, 40000 is 11
// hours (39600) with 400 left, which is 6 minutes and 40 seconds.
TEST(ActionPanel, CountDownText) {
    const std::vector<std::pair<int32_t, std::string>> cases{
        {90, "00:01:30"},    {5400, "01:30:00"},    {35999, "09:59:59"}, {36000, "10:00:00"},
        {40000, "11:06:40"}, {360000, "100:00:00"}, {0, "00:00:00"},     {-5, "00:00:00"}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(Plan::CountDownText(seconds), expected) << seconds;
}

TEST(ActionPanel, CountDownShowsItsTimeAtOnceTicksEverySecondAndStopsAtZero) {
    FarmFixture f("countdown");
    f.plan->Active(true, false, false, false, false, false, false);
    f.plan->TimeEnd(90, "Wheat", 120);
    EXPECT_EQ(text(f.plan->timeEnd), "00:01:30");
    EXPECT_EQ(text(f.plan->nameObject), "Wheat");
    // The bar shows the share already elapsed: with 90 of 120 seconds left it stands at 0.25.
    EXPECT_FLOAT_EQ(f.plan->progressBar->value(), 1.0F - 90.0F / 120.0F);
    EXPECT_EQ(f.plan->iCon->sprite, "icon:Wheat");
    f.h.seconds(1.0);
    EXPECT_EQ(text(f.plan->timeEnd), "00:01:29");

    // Started while the 90-second count still runs, so the new time has to take its place rather
    // than run beside it.
    f.plan->TimeEnd(2, "Corn", 1200);
    f.h.seconds(2.0);
    EXPECT_EQ(text(f.plan->timeEnd), "00:00:00");
    EXPECT_FALSE(f.plan->isInvoking("CountDownTimer"));
    f.h.seconds(3.0);
    EXPECT_EQ(text(f.plan->timeEnd), "00:00:00");
    // The text cannot show a count that ran on, because negative times also read 00:00:00. The
    // remaining seconds tell: three ticks too many would leave -3.
    EXPECT_EQ(f.plan->timeRemaining, 0);
}

// Two seconds pass after the switch so that a tick left over from the 60-second count would have
// time to write over "Hungry". The plot merely stands in for an animal, as the test needs an
// object whose identity it can compare with the one kept for Finish.
TEST(ActionPanel, AnotherDisplayReplacesARunningCountDown) {
    FarmFixture f("replace");
    f.plan->TimeEnd(60, "Wheat", 120);
    engine::GameObject* animal = &f.plot(0).gameObject();
    f.plan->Animal(0, animal, 0, false, "Hunger", 0, {0, 0});
    f.h.seconds(2.0);
    EXPECT_EQ(text(f.plan->timeEnd), "Hungry");
    EXPECT_EQ(f.plan->progressBar->value(), 0.0F);
    EXPECT_FALSE(f.plan->isInvoking("CountDownTimer"));
    EXPECT_EQ(f.plan->gameObjectFinish.get(), animal);
}

TEST(ActionPanel, EachFarmObjectOpensItsOwnSubPanel) {
    FarmFixture f("subpanels");
    Plan& p = *f.plan;
    p.BarnChanged("CowPen", true, 7, {1, 2});
    EXPECT_TRUE(shown(p.thucan));
    EXPECT_FALSE(shown(p.dat));
    EXPECT_TRUE(f.ui->isCheckUI);
    // The panel's parent is what moves to the given place, so the distance is measured there, with
    // a small tolerance for float rounding.
    EXPECT_LT(engine::Vec2::distance(p.gameObject().parent()->transform().position().xy(), {1, 2}), 1e-4F);
    std::set<std::string> feeds;
    for (engine::GameObject* entry : p.thucan->children()) {
        if (entry->activeSelf()) feeds.insert(entry->name());
    }
    // Comparing the whole set also catches a feed of another pen left switched on.
    EXPECT_EQ(feeds, (std::set<std::string>{"TAbo", "ThuHoach"}));
    EXPECT_EQ(p.thucan->findChild("TAbo")->child(1)->getComponent<engine::Text>()->text, "7");
    // A pen outside the seven leaves the entries as they were.
    p.BarnChanged("Doghouse", false, 3, {0, 0});
    EXPECT_TRUE(p.thucan->findChild("TAbo")->activeSelf());

    p.ObjectHome(game::ItemId::Saw, 3, nullptr, {0, 0});
    EXPECT_TRUE(shown(p.objectHome));
    EXPECT_FALSE(shown(p.thucan));
    EXPECT_TRUE(p.objectHome->findChild("Saw")->activeSelf());
    EXPECT_FALSE(p.objectHome->findChild("Shovel")->activeSelf());
    EXPECT_EQ(p.objectHome->findChild("Label")->getComponent<engine::Text>()->text, "3");

    engine::GameObject* machine = &f.plot(1).gameObject();
    // The machine's name picks its menu and is the title while nothing is being made, so the plot
    // is renamed to pass for a bakery.
    machine->setName("Bakery");
    p.MayMoc(machine, game::ItemId::Bread, 0, 0, false, 0, {0, 0});
    EXPECT_TRUE(shown(p.panelProgress));
    EXPECT_TRUE(shown(p.maymoc));
    EXPECT_TRUE(shown(p.wait));
    EXPECT_EQ(text(p.timeEnd), "");
    EXPECT_FALSE(shown(p.finishNow));
    EXPECT_EQ(text(p.nameObject), "Bakery");
    for (engine::GameObject* menu : p.maymoc->children())
        EXPECT_EQ(menu->activeSelf(), menu->name() == "Bakery");
    // With work under way the same call shows the product's name instead of the machine's, the
    // time left (900 seconds is 15 minutes) and the button to finish for rubies.
    p.MayMoc(machine, game::ItemId::Bread, 900, 900, true, 2, {0, 0});
    EXPECT_EQ(text(p.timeEnd), "00:15:00");
    EXPECT_TRUE(shown(p.finishNow));
    EXPECT_EQ(text(p.nameObject), "Bread");
    EXPECT_EQ(p.priceRuby, 2);

    p.UnLock();
    for (const auto* part :
         {&p.panelProgress, &p.dat, &p.thucan, &p.cut, &p.maymoc, &p.wait, &p.objectHome}) {
        EXPECT_FALSE(shown(*part));
    }
    EXPECT_FALSE(f.ui->isCheckUI);
}

// The menu entries that each level shows first.
const std::map<int, std::set<std::string>> kUnlocks{
    {2, {"Corn"}},
    {5, {"Soybean"}},
    {6, {"Sugarcane"}},
    {7, {"Cow Feed"}},
    {8, {"Wafers"}},
    {9, {"Carrot"}},
    {10, {"Pig Feed", "Fish Feed"}},
    {11, {"Cheese"}},
    {13, {"White Sugar"}},
    {14, {"Biscuit"}},
    {15, {"Rabbit Feed"}},
    {17, {"Beanie", "Brown Sugar"}},
    {18, {"Cake 2"}},
    {19, {"Butter"}},
    {21, {"Sheep Feed", "Lavender"}},
    {26, {"Goat Feed"}},
    {27, {"Popcorn 2"}},
    {28, {"Cake 3"}},
    {31, {"Sweater"}},
};

// Gathers the names of the switched-on menu entries at any depth below the panel. It looks at each
// entry's own flag, not its parents', so entries in a closed sub-panel count too. Entries that
// share a name merge into one.
std::set<std::string> shownEntries(Plan& plan) {
    std::set<std::string> names;
    const std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
        for (engine::GameObject* c : o.children()) {
            if (c->getComponent<game::MoveItemPlan>() != nullptr && c->activeSelf()) names.insert(c->name());
            walk(*c);
        }
    };
    walk(plan.gameObject());
    return names;
}

// Relies on the map running in rising level order: the expected set starts with what a new farm
// shows and grows by each level's entries. Asking for the level just before must add nothing, so
// for level 5 the call with 4 still shows the level 2 set, and the call with 5 adds Soybean.
TEST(ActionPanel, EntriesUnlockAtTheirLevelsAndStayUnlocked) {
    FarmFixture f("unlock");
    game::UiPlant& unlocker = *game::UiPlant::Instance();
    std::set<std::string> expected = shownEntries(*f.plan);
    for (const auto& names : kUnlocks) {
        for (const std::string& name : names.second)
            EXPECT_EQ(expected.count(name), 0U) << name << " shown at level 1";
    }
    for (const auto& [level, names] : kUnlocks) {
        unlocker.ShowItem(level - 1);
        EXPECT_EQ(shownEntries(*f.plan), expected) << "level " << level - 1;
        expected.insert(names.begin(), names.end());
        unlocker.ShowItem(level);
        EXPECT_EQ(shownEntries(*f.plan), expected) << "level " << level;
    }
    // Going back to level 1 hides nothing: unlocking adds entries and does not recompute the menu.
    unlocker.ShowItem(1);
    EXPECT_EQ(shownEntries(*f.plan), expected);
}

TEST(ActionPanel, ALevelUpUnlocksTheSeedMenu) {
    FarmFixture f("levelup");
    // Experience exactly equal to the amount needed is enough to rise a level.
    f.progress->experience = f.progress->hasExperienced;
    f.progress->CheckLevel();
    EXPECT_EQ(f.progress->level, 2);
    EXPECT_TRUE(f.plan->dat->findChild("Corn")->activeSelf());
}

TEST(ActionPanel, FinishingNowCostsThePriceAndNeedsEnoughRubies) {
    FarmFixture f("finish");
    game::Dat& plot = f.plot(0);
    plot.TrongCay("Wheat");
    game::FoodPlant& wheat = f.crop(0, "Wheat");
    f.h.frames(1);
    f.plan->Dat(wheat.timeEnd, &wheat.gameObject(), wheat.totalTime, true, 1, {0, 0});

    // Without a ruby the offer to buy some opens and the price stays set, so the same Finish can
    // be tried again once there are rubies.
    f.progress->ruby = 0;
    f.plan->Finish();
    EXPECT_TRUE(game::GameScene::Instance()->popupBuyRuby->gameObject().activeInHierarchy());
    EXPECT_EQ(f.plan->priceRuby, 1);
    f.h.frames(1);
    EXPECT_FALSE(plot.statePlant);

    // Exactly the price is enough: one ruby pays for a price of one and leaves none.
    f.progress->ruby = 1;
    f.plan->Finish();
    EXPECT_EQ(f.progress->ruby, 0);
    EXPECT_EQ(f.plan->priceRuby, 0);
    EXPECT_FALSE(shown(f.plan->panelProgress));
    EXPECT_FALSE(f.ui->isCheckUI);
    f.h.frames(1);
    EXPECT_TRUE(plot.statePlant);
    EXPECT_EQ(wheat.Stage(), 4);
}

TEST(ActionPanel, ACropThatRipensUnderItsCountDownFinishesForNothing) {
    FarmFixture f("finish-ripened");
    game::Dat& plot = f.plot(0);
    plot.TrongCay("Wheat");
    f.h.frames(1);
    ASSERT_TRUE(f.h.tap("plot:0"));
    ASSERT_TRUE(shown(f.plan->panelProgress));
    EXPECT_EQ(f.plan->priceRuby, 1);

    // At exactly its growth time the wheat still grows: finishing it costs its ruby.
    f.h.clock().shift(120);
    f.progress->ruby = 0;
    f.plan->Finish();
    EXPECT_TRUE(game::GameScene::Instance()->popupBuyRuby->gameObject().activeInHierarchy());
    // Closed and given half a second to go, so that the check after the next Finish speaks of that
    // call and not of this popup.
    game::GameScene::Instance()->popupBuyRuby->Close();
    f.h.seconds(0.5);

    // A second later it is ripe, with its count-down still shown: nothing is bought, none is asked.
    f.h.clock().shift(1);
    f.plan->Finish();
    EXPECT_FALSE(game::GameScene::Instance()->popupBuyRuby->gameObject().activeInHierarchy());
    f.progress->ruby = 5;
    ASSERT_TRUE(f.h.tap("plot:0"));  // the ripe crop shows its cutting tool now
    // The tap replaced the count-down, so it is put back by hand over the ripe crop, price
    // included. With five rubies at hand a wrong charge would leave four.
    f.plan->Dat(0, &f.crop(0, "Wheat").gameObject(), 120, true, 1, {0, 0});
    f.plan->Finish();
    EXPECT_EQ(f.progress->ruby, 5);
    EXPECT_EQ(f.plan->priceRuby, 0);
    EXPECT_FALSE(shown(f.plan->panelProgress));
    f.h.frames(1);
    EXPECT_TRUE(plot.statePlant);
}

// The plot is empty, so there is nothing to finish although a price of one was handed over.
TEST(ActionPanel, FinishingNothingSpendsNothing) {
    FarmFixture f("finish-nothing");
    f.plan->Dat(0, &f.plot(0).gameObject(), 0, false, 1, {0, 0});
    const int32_t rubies = f.progress->ruby;
    f.plan->Finish();
    EXPECT_EQ(f.progress->ruby, rubies);
}

// The panel stays open during the drag and closes on release. The dragged item is looked for a
// frame later, when it must be gone.
TEST(ActionPanel, ReleasingTheDraggedItemOverEmptyGroundClosesThePanel) {
    FarmFixture f("empty-release");
    ASSERT_TRUE(f.h.tap("plot:0"));
    ASSERT_TRUE(shown(f.plan->dat));
    f.press("panel:Wheat");
    f.moveTo("@0,-5");
    EXPECT_TRUE(f.ui->isCheckUI);
    f.release();
    EXPECT_FALSE(shown(f.plan->dat));
    EXPECT_FALSE(f.ui->isCheckUI);
    f.h.frames(1);
    EXPECT_EQ(f.h.scene().findObjectOfType<game::Item>(true), nullptr);
}

// The tap on the second plot counts as one on a farm object, so the panel stays. Tapping the entry
// presses and releases without a drag: the panel closes and nothing is planted.
TEST(ActionPanel, ATapOnAFarmObjectKeepsThePanelAndAClickOnTheEntryTakesTheItemBack) {
    FarmFixture f("click");
    ASSERT_TRUE(f.h.tap("plot:0"));
    ASSERT_TRUE(f.h.tap("plot:1"));
    EXPECT_TRUE(shown(f.plan->dat));
    ASSERT_TRUE(f.h.tap("panel:Wheat"));
    EXPECT_FALSE(f.ui->isCheckUI);
    EXPECT_FALSE(f.plot(0).state);
}

}  // namespace

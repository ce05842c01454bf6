/*
 * Checks a plot's life from sowing through growth to cutting, and the panel, popup and silo
 * changes that go with it. TrongCay sows directly, while onTriggerEnter with a named contact area
 * stands in for a dragged seed or tool. Growth is measured from the crop's timeStart, so tests
 * either set the clock or move timeStart back, then run a frame before reading Stage() and
 * statePlant. A plot's state tells whether it is sown, and statePlant whether its crop is ripe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/ContactArea.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/farm/Dat.hpp"
#include "game/farm/FoodPlant.hpp"
#include "game/farm/Havert.hpp"
#include "game/farm/StarFlash.hpp"
#include "game/popups/PopupBuyFoodTree.hpp"
#include "game/screens/GameScene.hpp"
#include "support/FarmFixture.hpp"

namespace {

using testing_support::FarmFixture;

// An object of that name with a contact area, as a dragged item touches a plot.
engine::ContactArea& touching(FarmFixture& f, const std::string& name) {
    // The object has no item component; its name alone tells the plot whether it is a seed, the
    // cutter or something else.
    engine::GameObject& o = f.h.scene().createObject(name);
    return o.addComponent<engine::ContactArea>();
}

TEST(Plots, WheatGrowsThroughItsPicturesStrictlyAfterEachBound) {
    FarmFixture f("growth");
    f.clockAt("10:00:00");
    f.plot(0).TrongCay("Wheat");
    game::FoodPlant& wheat = f.crop(0, "Wheat");
    // Wheat takes 120 s, so each stage lasts 30 s. At exactly 30 s it is still stage 0 and at 31 s
    // it is stage 1; likewise it is ripe at 121 s, not at 120 s.
    const std::vector<std::pair<const char*, int>> steps{{"10:00:30", 0}, {"10:00:31", 1}, {"10:01:00", 1},
                                                         {"10:01:01", 2}, {"10:01:30", 2}, {"10:01:31", 3},
                                                         {"10:02:00", 3}, {"10:02:01", 4}};
    for (const auto& [time, stage] : steps) {
        f.clockAt(time);
        f.h.frames(1);
        EXPECT_EQ(wheat.Stage(), stage) << time;
        EXPECT_EQ(f.plot(0).statePlant, stage == 4) << time;
    }
    // Nothing but cutting makes a ripe crop unripe, not even a clock set back.
    f.clockAt("09:00:00");
    f.h.frames(1);
    EXPECT_EQ(wheat.Stage(), 4);
    EXPECT_TRUE(f.plot(0).statePlant);
}

TEST(Plots, AClockSetBackBeforeTheSowingChangesNoPicture) {
    FarmFixture f("clock-back");
    f.clockAt("10:00:00");
    f.plot(0).TrongCay("Corn");
    // Corn takes 1200 s in quarters of 300 s, so 360 s after sowing it is in stage 1.
    f.clockAt("10:06:00");
    f.h.frames(1);
    game::FoodPlant& corn = f.crop(0, "Corn");
    EXPECT_EQ(corn.Stage(), 1);
    f.clockAt("09:59:00");
    f.h.frames(1);
    EXPECT_EQ(corn.Stage(), 1);
    // The clock now reads 60 s before the sowing, so the remaining time exceeds the full growth
    // time: 1200 + 60 = 1260. The stage does not fall back with it.
    EXPECT_EQ(corn.timeEnd, 1260);
}

TEST(Plots, EveryCropHasItsGrowthTime) {
    FarmFixture f("times");
    const std::vector<std::pair<std::string, int32_t>> crops{{"Wheat", 120},      {"Corn", 1200},
                                                             {"Sugarcane", 1800}, {"Carrot", 900},
                                                             {"Soybean", 3600},   {"Lavender", 10800}};
    for (size_t i = 0; i < crops.size(); ++i) {
        f.plot(i).TrongCay(crops[i].first);
        f.h.frames(1);
        game::FoodPlant& crop = f.crop(i, crops[i].first);
        EXPECT_EQ(crop.totalTime, crops[i].second) << crops[i].first;
        EXPECT_EQ(crop.Stage(), 0) << crops[i].first;
        // Moved by hand, not by the game: the crop is told, as finishing now or the restore tell it.
        crop.timeStart = crop.timeStart.addSeconds(-crops[i].second - 1);
        crop.wake();
        f.h.frames(1);
        EXPECT_EQ(crop.Stage(), 4) << crops[i].first;
        EXPECT_TRUE(f.plot(i).statePlant) << crops[i].first;
    }
}

TEST(Plots, ATapOpensWhatThePlotNeedsUnlessThePanelOrAPopupIsUp) {
    FarmFixture f("taps");
    f.clockAt("10:00:00");
    f.plot(0).TrongCay("Wheat");
    f.clockAt("10:00:50");
    f.h.frames(1);
    ASSERT_TRUE(f.h.tap("plot:0"));
    EXPECT_TRUE(f.plan->panelProgress->activeInHierarchy());
    // Sown at 10:00:00 and tapped at 10:00:50, so 120 - 50 = 70 s are left.
    EXPECT_EQ(f.plan->timeEnd->text, "00:01:10");
    EXPECT_EQ(f.plan->priceRuby, 1);
    EXPECT_EQ(f.plan->gameObjectFinish.get(), &f.crop(0, "Wheat").gameObject());
    // While the panel is up another plot is not served.
    ASSERT_TRUE(f.h.tap("plot:1"));
    EXPECT_FALSE(f.plan->dat->activeInHierarchy());
    f.plan->UnLock();

    f.ui->isLockUI = true;
    ASSERT_TRUE(f.h.tap("plot:1"));
    EXPECT_FALSE(f.plan->dat->activeInHierarchy());
    // The same tap works once the lock is lifted, which shows that the lock alone held it back.
    f.ui->isLockUI = false;
    ASSERT_TRUE(f.h.tap("plot:1"));
    EXPECT_TRUE(f.plan->dat->activeInHierarchy());
    // An empty plot has nothing to finish, so the price of 1 left from the wheat must be cleared.
    EXPECT_EQ(f.plan->priceRuby, 0);
}

TEST(Plots, SeedsSowOnlyEmptyPlotsAndTheMenuFollowsEverySeedButCorn) {
    FarmFixture f("seeds");
    f.silo->numberLuaMi = 5;
    f.silo->numberNgo = 5;
    game::Dat& first = f.plot(0);
    first.onTriggerEnter(touching(f, "Wheat"));
    EXPECT_TRUE(first.state);
    EXPECT_EQ(f.silo->numberLuaMi, 4);
    const engine::Vec2 beside = game::ActionPanel::Around(first.gameObject()).center();
    // Reads the position anew on each call, so the later check sees whether the panel has moved
    // since. It is the parent of the panel's object that gets placed.
    const auto panelAt = [&f] { return f.plan->gameObject().parent()->transform().position().xy(); };
    EXPECT_LT(engine::Vec2::distance(panelAt(), beside), 1e-4F);
    EXPECT_EQ(f.plan->priceRuby, 1);

    // A sown plot takes no second seed, and cutting does nothing to an unripe crop, so the stock
    // stays at 4.
    first.onTriggerEnter(touching(f, "Wheat"));
    first.onTriggerEnter(touching(f, "Cut"));
    EXPECT_EQ(f.silo->numberLuaMi, 4);
    EXPECT_FALSE(first.statePlant);

    game::Dat& second = f.plot(1);
    second.onTriggerEnter(touching(f, "Corn"));
    EXPECT_EQ(second.go->name(), "Corn");
    EXPECT_EQ(f.silo->numberNgo, 4);
    // Corn is sown and paid for like wheat, but the menu stays beside the first plot.
    EXPECT_LT(engine::Vec2::distance(panelAt(), beside), 1e-4F);

    game::Dat& third = f.plot(2);
    // Names that are not seeds leave an empty plot empty, the cutter included.
    for (const char* other : {"Cut", "TAga", "Saw", ""})
        third.onTriggerEnter(touching(f, other));
    EXPECT_FALSE(third.state);
}

TEST(Plots, ASeedTheSiloLacksOpensTheBuyPopupAndSowsNothing) {
    FarmFixture f("lacking");
    // With no seed in stock the plot stays empty, and the popup offers exactly the one seed that
    // was needed.
    f.silo->numberCaRot = 0;
    f.plot(0).onTriggerEnter(touching(f, "Carrot"));
    EXPECT_FALSE(f.plot(0).state);
    const auto* popup =
        dynamic_cast<const game::PopupBuyFoodTree*>(game::GameScene::Instance()->popupBuyFoodTree.get());
    ASSERT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(popup->nameFood1, game::ItemId::Carrot);
    EXPECT_EQ(popup->numberFood1, 1);
    EXPECT_EQ(popup->price, 1);
    EXPECT_TRUE(f.ui->isLockUI);
}

TEST(Plots, CuttingNeedsRoomForTwoInTheSilo) {
    FarmFixture f("room");
    f.silo->numberStoreFood = 50;
    f.silo->numberLuaMi = 0;
    // 47 stored plus 2 from the first cut makes 49 of 50. The second cut would need 51, so one
    // free place is not enough.
    f.silo->numberTao = 47;
    for (size_t i = 0; i < 2; ++i) {
        f.plot(i).TrongCay("Wheat");
        f.crop(i, "Wheat").timeStart = f.crop(i, "Wheat").timeStart.addSeconds(-121);
    }
    f.h.frames(1);
    const int32_t experience = f.progress->experience;
    f.plot(0).onTriggerEnter(touching(f, "Cut"));
    EXPECT_FALSE(f.plot(0).state);
    // The crop object is only switched off, so it can still be reached through go after the cut.
    EXPECT_FALSE(f.plot(0).go->activeSelf());
    EXPECT_EQ(f.silo->numberLuaMi, 2);
    EXPECT_EQ(f.silo->totalFood, 49);
    EXPECT_EQ(f.progress->experience, experience + 2);

    f.plot(1).onTriggerEnter(touching(f, "Cut"));
    // A refused cut costs nothing: the crop stays ripe and can be cut once there is room.
    EXPECT_TRUE(f.plot(1).statePlant);
    EXPECT_EQ(f.silo->numberLuaMi, 2);
    EXPECT_EQ(game::GameScene::Instance()->txtNotifiSystem->text, "Warehouses full of food");
}

TEST(Plots, ACutCropFliesToTheSiloWithAStar) {
    FarmFixture f("flight");
    f.plot(0).TrongCay("Lavender");
    // A whole day is far beyond lavender's 10800 s, so one frame is enough to ripen it.
    f.crop(0, "Lavender").timeStart = f.crop(0, "Lavender").timeStart.addDays(-1);
    f.h.frames(1);
    f.plot(0).onTriggerEnter(touching(f, "Cut"));
    f.h.frames(1);
    engine::GameObject* icon = f.h.scene().find("Lavender");
    ASSERT_NE(icon, nullptr);
    // Crop objects carry the crop's name too, so this makes sure the object found is the flying
    // icon.
    EXPECT_NE(icon->getComponent<game::Havert>(), nullptr);
    EXPECT_NE(f.h.scene().findObjectOfType<game::StarFlash>(), nullptr);
    // Straight and at an even speed: about halfway after one of its two seconds.
    const engine::Vec2 from = f.plot(0).transform().position().xy();
    const engine::Vec2 silo = f.h.scene().find("Nhaluongthuc")->transform().position().xy();
    f.h.seconds(1.0);
    const engine::Vec2 now = icon->transform().position().xy();
    const float whole = engine::Vec2::distance(from, silo);
    // The tolerance of 0.05 is worth about 0.1 s of flight, which covers the frame already run
    // before the second starts.
    EXPECT_NEAR(engine::Vec2::distance(from, now) / whole, 0.5F, 0.05F);
    // The two parts add up to the whole only on the straight line between the ends; a detour makes
    // the sum larger, as sides of 3 and 4 do against 5.
    EXPECT_NEAR(engine::Vec2::distance(from, now) + engine::Vec2::distance(now, silo), whole, 0.01F);
    f.h.seconds(1.1);
    EXPECT_EQ(f.h.scene().findObjectOfType<game::Havert>(true), nullptr);
    EXPECT_EQ(f.h.scene().findObjectOfType<game::StarFlash>(true), nullptr);
}

}  // namespace

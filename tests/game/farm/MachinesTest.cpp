#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/MachineKinds.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/farm/Machines.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "game/popups/PopupBuyFoodTree.hpp"
#include "game/popups/Wait.hpp"
#include "support/FarmFixture.hpp"

namespace {

using game::Machines;
using testing_support::FarmFixture;

Machines& machine(FarmFixture& f, size_t index) {
    engine::GameObject* pool = game::FarmObjects::Pool(f.h.engine(), game::FarmObjects::PoolKind::Machines);
    engine::GameObject& m = *pool->child(index);
    m.setActive(true);
    return *m.getComponent<Machines>();
}

// An offered item by its catalogue name, "Null" for none.
std::string nameOf(std::optional<game::ItemId> item) {
    return item ? std::string(game::ItemKinds::NameOf(*item)) : std::string("Null");
}

std::string text(const engine::Ref<engine::Text>& t) {
    return t ? t->text : "(none)";
}

// A short recipe takes nothing and offers exactly what is short: an ingredient the stores hold enough
// of is not sold again, whichever of the two it is.
TEST(Machines, AShortRecipeOffersOnlyWhatIsShort) {
    struct Case {
        const char* product;
        int32_t corn, soybean, carrot, wheat, eggs;
        const char* first;
        int32_t firstAmount;
        const char* second;
        int32_t secondAmount;
    };
    const std::vector<Case> cases{
        {"Chicken Feed", 1, 0, 0, 0, 0, "Corn", 1, "Null", 0},
        {"Cow Feed", 2, 0, 0, 0, 0, "Soybean", 1, "Null", 0},
        {"Cow Feed", 0, 1, 0, 0, 0, "Corn", 2, "Null", 0},
        {"Pig Feed", 1, 0, 0, 0, 0, "Corn", 1, "Carrot", 2},
        {"Wafers", 0, 0, 0, 2, 0, "Egg", 1, "Null", 0},
    };
    FarmFixture f("machines-short");
    for (const Case& c : cases) {
        const game::Recipe& recipe = *game::MachineKinds::FindRecipe(c.product);
        Machines& m = machine(f, recipe.machine == "Bakery" ? 1 : 0);
        f.h.frames(1);
        f.silo->numberNgo = c.corn;
        f.silo->numberDauTuong = c.soybean;
        f.silo->numberCaRot = c.carrot;
        f.silo->numberLuaMi = c.wheat;
        game::BreedManager::Instance()->trungga = c.eggs;
        EXPECT_FALSE(m.MakeRecipe(recipe)) << c.product;
        EXPECT_EQ(m.prossed, -1) << c.product;
        EXPECT_EQ(f.silo->numberNgo, c.corn) << c.product;
        f.h.frames(1);
        const game::PopupBuyFoodTree* shown = game::PopupBuyFoodTree::Instance();
        ASSERT_NE(shown, nullptr);
        const game::PopupBuyFoodTree& popup = *shown;
        EXPECT_TRUE(popup.gameObject().activeInHierarchy()) << c.product;
        EXPECT_EQ(nameOf(popup.nameFood1), c.first) << c.product;
        EXPECT_EQ(popup.numberFood1, c.firstAmount) << c.product;
        EXPECT_EQ(nameOf(popup.nameFood2), c.second) << c.product;
        EXPECT_EQ(popup.numberFood2, c.secondAmount) << c.product;
    }
}

// The buy-a-slot board raises the machine it was opened for, even when the queue panel has been given
// another machine meanwhile; no machine passes six slot buttons.
TEST(Machines, TheSlotBoardKeepsItsMachineAndSlotsStopAtSix) {
    FarmFixture f("machines-slots");
    Machines& mill = machine(f, 0);
    Machines& bakery = machine(f, 1);
    f.h.frames(1);
    game::Wait& queue = *game::Wait::Instance();
    queue.ChangedReceive(&bakery.gameObject(), bakery.processFodd, bakery.numberOStart);
    queue.ShowBuyO();
    queue.ChangedReceive(&mill.gameObject(), mill.processFodd, mill.numberOStart);
    queue.BuyO();
    EXPECT_EQ(bakery.numberOStart, 4);
    EXPECT_EQ(mill.numberOStart, 3);
    for (int i = 0; i < 5; ++i)
        bakery.ChangedOStart();
    EXPECT_EQ(bakery.numberOStart, Machines::kMaxSlots);
    EXPECT_EQ(queue.nContainer, "Wait6");
}

// A product finished while five tokens wait stays made in the machine and becomes a token when one is
// collected; the next one starts then.
TEST(Machines, ASixthProductWaitsForRoom) {
    FarmFixture f("machines-sixth");
    f.clockAt("10:00:00");
    Machines& bakery = machine(f, 1);
    bakery.numberOStart = 6;
    f.h.frames(1);
    f.silo->numberLuaMi = 14;
    const game::Recipe& bread = *game::MachineKinds::FindRecipe("Bread");
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(bakery.MakeRecipe(bread));
        bakery.Finished();
        f.h.frames(1);
    }
    ASSERT_EQ(bakery.count, 4);
    ASSERT_TRUE(bakery.MakeRecipe(bread));
    ASSERT_TRUE(bakery.MakeRecipe(bread));
    bakery.Finished();
    f.h.frames(3);
    EXPECT_EQ(bakery.count, 4);
    EXPECT_EQ(bakery.prossed, 1);
    EXPECT_TRUE(bakery.isState);
    EXPECT_FALSE(bakery.IsRunning());
    bakery.HarvestFood();
    f.clockAt("10:05:00");
    f.h.frames(1);
    EXPECT_EQ(bakery.count, 4);
    EXPECT_EQ(bakery.prossed, 0);
    EXPECT_EQ(bakery.timeStart.toText(), "2026-12-24 10:05:00");
    EXPECT_EQ(game::BreedManager::Instance()->bread, 1);
}

// A product made in the background refreshes the action panel only when it shows this machine, and then
// with the next product's count-down.
TEST(Machines, TheNextProductShowsOnlyOnItsOwnMachinesPanel) {
    FarmFixture f("machines-panel");
    Machines& bakery = machine(f, 1);
    bakery.numberOStart = 4;
    f.h.frames(1);
    f.silo->numberLuaMi = 4;
    game::BreedManager::Instance()->trungga = 1;
    ASSERT_TRUE(bakery.MakeRecipe(*game::MachineKinds::FindRecipe("Bread")));
    ASSERT_TRUE(bakery.MakeRecipe(*game::MachineKinds::FindRecipe("Wafers")));
    ASSERT_EQ(text(f.plan->nameObject), "Bread");
    bakery.Finished();
    f.h.frames(1);
    EXPECT_EQ(text(f.plan->nameObject), "Wafers");
    EXPECT_EQ(text(f.plan->timeEnd), "00:20:00");

    f.plan->UnLock();
    bakery.Finished();
    f.h.frames(1);
    EXPECT_FALSE(f.plan->panelProgress->activeInHierarchy());
    EXPECT_FALSE(f.ui->isCheckUI);
    EXPECT_EQ(bakery.count, 1);
}

}  // namespace

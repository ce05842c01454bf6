/*
 * Checks the life of a fruit tree: growing, being finished for rubies, being picked, saved,
 * restored and drawn. Each test takes a hidden tree from the pool, shows it on the farm and then
 * moves its start time or the clock instead of waiting out hours of growth. Whether a tree is ripe
 * follows from its start time, so a changed start takes effect once the tree is woken and a frame
 * has run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/economy/CropManager.hpp"
#include "game/farm/FruitTrees.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "support/FarmFixture.hpp"

namespace {

using testing_support::FarmFixture;

// The first tree of a kind in the pool, placed on the farm and started.
game::FruitTrees& placed(FarmFixture& f, std::string_view kind) {
    engine::GameObject* pool = game::FarmObjects::Pool(f.h.engine(), game::FarmObjects::PoolKind::Trees);
    engine::GameObject* tree = nullptr;
    for (engine::GameObject* child : pool->children()) {
        // Trees already on the farm are passed over, so a second call for one kind would give
        // another tree of it, not the same one.
        if (child->name() == kind && !child->activeSelf()) {
            tree = child;
            break;
        }
    }
    EXPECT_NE(tree, nullptr) << kind;
    // Where a new farm shows it, beside the plots.
    tree->transform().setLocalPosition({1.2F, -3.2F, 0.0F});
    // The tree is shown and a frame run before it is handed out, so that it has started and its
    // times can be read.
    tree->setActive(true);
    f.h.frames(1);
    return *tree->getComponent<game::FruitTrees>();
}

// The fruit is the tree's first child, switched on when ripe and off again after picking.
bool fruitShows(const game::FruitTrees& tree) {
    return tree.gameObject().child(0)->activeSelf();
}

TEST(FruitTrees, EachKindRipensAfterItsTimeAndGivesFiveOfItsFruit) {
    FarmFixture f("kinds");
    // Pointers to members let one loop read a different silo counter for each kind. The list of
    // minutes below goes by the same index, so a kind added here needs its time at the same place
    // there.
    const std::vector<std::pair<std::string, int32_t game::CropManager::*>> kinds{
        {"AppleTree", &game::CropManager::numberTao},
        {"RaspbenyTree", &game::CropManager::numberAnhDao},
        {"BlacbenyTree", &game::CropManager::numberManXoi},
        {"CocoaTree", &game::CropManager::numberCaCao},
        {"CoffeeTree", &game::CropManager::numberCaPhe}};
    const std::vector<int32_t> minutes{900, 1200, 1440, 2160, 4320};
    for (size_t k = 0; k < kinds.size(); ++k) {
        const auto& [kind, counter] = kinds[k];
        game::FruitTrees& tree = placed(f, kind);
        EXPECT_EQ(tree.totalTime, minutes[k] * 60) << kind;
        EXPECT_EQ(tree.timeEnd, minutes[k] * 60) << kind;
        EXPECT_EQ(tree.Stage(), 0) << kind;
        EXPECT_FALSE(fruitShows(tree)) << kind;
        // Moved by hand, not by the game: the tree is told, as finishing now or the restore tell it.
        tree.timeStart = tree.timeStart.addSeconds(-tree.totalTime);
        tree.wake();
        f.h.frames(1);
        EXPECT_FALSE(tree.state) << kind << " is ripe only once more than its time has passed";
        // One second more tips it: the apple tree takes 900 minutes, 54000 seconds, and is ripe at
        // 54001.
        tree.timeStart = tree.timeStart.addSeconds(-1);
        tree.wake();
        f.h.frames(1);
        EXPECT_TRUE(tree.state) << kind;
        EXPECT_EQ(tree.Stage(), 3) << kind;
        EXPECT_TRUE(fruitShows(tree)) << kind;

        const int32_t before = f.silo->*counter;
        // Picking starts the next growth at once: the fruit hides, the stage returns to 0 and the
        // full time is ahead again.
        tree.ThuHoach();
        EXPECT_EQ(f.silo->*counter, before + 5) << kind;
        EXPECT_FALSE(tree.state) << kind;
        EXPECT_FALSE(fruitShows(tree)) << kind;
        EXPECT_EQ(tree.Stage(), 0) << kind;
        EXPECT_EQ(tree.timeEnd, minutes[k] * 60) << kind;
    }
}

TEST(FruitTrees, FinishingNowCostsThreeRubiesWhileTheFruitGrowsAndNothingOnceItIsRipe) {
    FarmFixture f("finish");
    game::FruitTrees& cocoa = placed(f, "CocoaTree");
    f.progress->ruby = 10;
    ASSERT_TRUE(f.h.tap("tree:CocoaTree"));
    EXPECT_EQ(f.plan->priceRuby, 3);
    EXPECT_TRUE(cocoa.IsRunning());
    f.plan->Finish();
    EXPECT_EQ(f.progress->ruby, 7);
    EXPECT_FALSE(f.ui->isCheckUI) << "the count-down closes, so the next tap picks the fruit";
    f.h.frames(1);
    EXPECT_TRUE(cocoa.state);
    EXPECT_FALSE(cocoa.IsRunning());
    // The first Finish closed the count-down, so its target is set again by hand. Otherwise the
    // second call might have no tree to act on, and the unchanged rubies would prove nothing.
    f.plan->gameObjectFinish = &cocoa.gameObject();
    f.plan->Finish();
    EXPECT_EQ(f.progress->ruby, 7);
    // The same tap that opened the count-down of a growing tree now picks the ripe one.
    ASSERT_TRUE(f.h.tap("tree:CocoaTree"));
    EXPECT_EQ(f.silo->numberCaCao, 5);
}

TEST(FruitTrees, ATreeThatRipenedWhileTheGameWasClosedShowsItsFruitAtOnce) {
    FarmFixture f("restore");
    game::FruitTrees& apple = placed(f, "AppleTree");
    // Thirty hours is twice the apple tree's fifteen, and two more days pass while the game is
    // closed. The start must come back exactly as saved, not be set anew on opening.
    const engine::DateTime planted = apple.timeStart.addSeconds(-30 * 3600);
    apple.timeStart = planted;
    f.h.quit();
    f.h.clock().shift(2 * 86400);
    f.h.start();
    f.h.farm();
    f.h.frames(1);
    const auto tree = f.h.state()["trees"][0];
    EXPECT_EQ(tree["active"], true);
    EXPECT_EQ(tree["timeStart"], planted.toText());
    EXPECT_EQ(tree["state"], true);
    EXPECT_EQ(tree["stage"], 3);
}

// Drawn by where it stands on the farm, as everything built there is; dragging the view moves the whole
// farm and so changes no drawing order.
TEST(FruitTrees, ATreeIsDrawnByWhereItStandsOnTheFarmWhereverTheViewIs) {
    FarmFixture f("order");
    game::FruitTrees& apple = placed(f, "AppleTree");
    const auto& picture = *apple.gameObject().getComponent<engine::SpriteRenderer>();
    const auto& fruit = *apple.gameObject().child(0)->getComponent<engine::SpriteRenderer>();
    const int order = picture.sortingOrder;
    // The order comes from the picture's lower edge, its centre less half its height, so trees of
    // different heights compare by where they touch the ground. The fruit goes one step above its
    // tree to be drawn over it.
    EXPECT_EQ(order, game::FarmLayout::OrderFor(apple.transform().position().y - picture.size.y * 0.5F));
    EXPECT_EQ(fruit.sortingOrder, order + 1);

    // Moves the farm that holds the tree, as dragging the view does, and waits long enough for a
    // later update of the order to show.
    game::FarmObjects::Find(f.h.engine(), "Farm")->transform().setPosition({6.8F, 3.0F, 0});
    f.h.seconds(1.5);
    EXPECT_EQ(picture.sortingOrder, order);
    // Moved one unit lower: in front of where it stood, from the next frame on.
    apple.transform().setLocalPosition({1.2F, -4.2F, 0.0F});
    f.h.frames(1);
    // One unit down the farm is worth ten steps of drawing order, and the fruit keeps its one step
    // above the tree.
    EXPECT_EQ(picture.sortingOrder, order + 10);
    EXPECT_EQ(fruit.sortingOrder, order + 11);
}

// The store is read after a quit and a new start, so the values have been through a save. A tree
// still in the pool has its flag written as "False" but gets no start time at all.
TEST(FruitTrees, OnlyAPlacedTreeSavesItsStart) {
    FarmFixture f("save");
    placed(f, "AppleTree");
    f.h.quit();
    f.h.start();
    const engine::KeyValueStore& store = f.h.engine().store();
    EXPECT_EQ(store.getString("Fruittree0enable"), "True");
    EXPECT_TRUE(store.hasKey("Fruittree0timestart"));
    EXPECT_EQ(store.getString("Fruittree1enable"), "False");
    EXPECT_FALSE(store.hasKey("Fruittree1timestart"));
}

}  // namespace

/*
 * Drives the farm with scripted pointer input and checks what becomes of an object that is held,
 * carried and let go: where it ends up, how it is drawn meanwhile, and when it is not picked up at
 * all. An object is first put in place from a pool or bought, then a press is held until
 * game::Move::Current() names it, the pointer is moved in jumps, and the release decides between
 * the new place and the old one. The checks between those steps need the press to be still down,
 * so the release always comes after them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/shop/Move.hpp"
#include "support/ShopFixture.hpp"

namespace {

using Pool = game::FarmObjects::PoolKind;
using testing_support::ShopFixture;

// Frames of a press held still: past 100 of them the object is picked up.
constexpr int kPickUp = 101;

// Splits a drag into steps that leave the press down, so a test can look at the carried object
// between them.
class Moving : public ShopFixture {
  public:
    explicit Moving(const std::string& name) : ShopFixture(name) {}

    // Takes the object straight from its pool, so no gold, level or limit is involved. The frame
    // at the end lets the object's components run once at the new place before a test presses on
    // it.
    engine::GameObject& decoration(size_t index, engine::Vec2 at) {
        engine::GameObject& d = child(Pool::Decorations, index);
        d.transform().setLocalPosition({at.x, at.y, 0});
        d.setActive(true);
        h.frames(1);
        return d;
    }
    // Leaves the pointer pressed: whoever calls this must also let go. One frame fewer would leave
    // the hold at 100, which is not yet past the limit.
    void pickUp(const std::string& target) {
        press(target);
        h.frames(kPickUp);
    }
    // The pointer is recorded in the fixture as well as sent to the engine, and one frame passes
    // so that the carried object can follow.
    void pointTo(const std::string& target) {
        pointer = at(target);
        h.engine().input().pointerMoved(pointer);
        h.frames(1);
    }
    // Where an object stands, within a float's rounding of a point.
    [[nodiscard]] static bool standsAt(const engine::GameObject& o, engine::Vec2 p) {
        // Only x and y are compared, so a change of depth does not count as a move.
        return engine::Vec2::distance(o.transform().localPosition().xy(), p) < 1e-4F;
    }
};

TEST(Move, OverlapIsWorkedOutWhereTheObjectIsLetGo) {
    Moving f("overlap");
    engine::GameObject& moved = f.decoration(0, {8, 2});
    f.decoration(1, {10, 2});
    f.decoration(2, {11, 2});
    f.pickUp("decoration:0");
    ASSERT_EQ(game::Move::Current(), moved.getComponent<game::Move>());
    // Over both, then off the first while still over the second: it still may not stand there.
    f.pointTo("@10.5,2");
    EXPECT_TRUE(game::Move::Current()->check);
    // At x 11.6 the object is 1.6 from the first neighbour but only 0.6 from the second. A flag
    // simply cleared on leaving one neighbour would wrongly be false here.
    f.pointTo("@11.6,2");
    EXPECT_TRUE(game::Move::Current()->check);
    EXPECT_FLOAT_EQ(moved.getComponent<engine::SpriteRenderer>()->materialColor.a, game::Move::kHalfShown);
    f.letGo();
    EXPECT_EQ(game::Move::Current(), nullptr);
    EXPECT_TRUE(Moving::standsAt(moved, engine::Vec2{8, 2}));
    EXPECT_FLOAT_EQ(moved.getComponent<engine::SpriteRenderer>()->materialColor.a, 1.0F);
}

TEST(Move, LetGoOverTheInterfaceItGoesBack) {
    Moving f("overui");
    engine::GameObject& moved = f.decoration(0, {8, 2});
    f.pickUp("decoration:0");
    // The stop over the farm takes the object away from its start, so finding it at 8,2 afterwards
    // shows that it was put back.
    f.pointTo("@9,0");
    f.pointTo("ui:btnShop");
    f.letGo();
    EXPECT_EQ(game::Move::Current(), nullptr);
    EXPECT_TRUE(Moving::standsAt(moved, engine::Vec2{8, 2}));
}

TEST(Move, APenStandsOverItsOwnAnimalsAndTakesThemAlong) {
    Moving f("pen");
    engine::GameObject& pen = f.child(Pool::Pens, 0);
    pen.transform().setLocalPosition({10, 3, 0});
    pen.setActive(true);
    pen.child(0)->setActive(true);
    f.h.frames(1);
    f.pickUp("pen:0");
    f.pointTo("@10,-1");
    // The pen's own animal moves inside it and must not count as something in the way, or a pen
    // with animals could never be put down.
    EXPECT_FALSE(game::Move::Current()->check);
    f.letGo();
    EXPECT_TRUE(Moving::standsAt(pen, engine::Vec2{10, -1}));
    EXPECT_TRUE(pen.child(0)->activeInHierarchy());
}

TEST(Move, AMovedTreeIsDrawnOverTheFarmUntilItIsPutDown) {
    Moving f("tree");
    engine::GameObject& tree = f.child(Pool::Trees, 0);
    tree.transform().setLocalPosition({10, 3, 0});
    tree.setActive(true);
    f.h.frames(2);
    const auto& picture = *tree.getComponent<engine::SpriteRenderer>();
    const int standing = picture.sortingOrder;
    f.pickUp("tree:0");
    // The tree sorts itself wherever it stands, but not while it is carried.
    f.h.seconds(1.5);
    f.pointTo("@10,2");
    f.h.frames(2);
    EXPECT_GE(picture.sortingOrder, game::FarmLayout::kLifted);
    f.letGo();
    f.h.frames(2);
    // The tree went from y 3 to y 2: one unit lower on the farm adds 10 to the order, which draws
    // it in front of what stands higher up.
    EXPECT_EQ(picture.sortingOrder, standing + 10);
}

TEST(Move, NothingMovesWhileAPopupIsOpenAndTheViewStaysWhileAnObjectIsHeld) {
    Moving f("locked");
    f.decoration(0, {8, 2});
    engine::GameObject* farm = game::FarmObjects::Find(f.h.engine(), "Farm");
    const engine::Vec3 view = farm->transform().position();
    // Held, though not yet long enough to be picked up, the object keeps the view where it is.
    f.slowMove("decoration:0", "@4,-1", 60);
    EXPECT_EQ(game::Move::Current(), nullptr);
    f.letGo();
    EXPECT_EQ(farm->transform().position().xy(), view.xy());
    f.ui->AddLock();
    // This hold is long enough for a pick-up, so only the lock can be what prevents it.
    f.pickUp("decoration:0");
    EXPECT_EQ(game::Move::Current(), nullptr);
    f.letGo();
    f.ui->RemoveLock();
}

TEST(Move, AMovedObjectIsDrawnFromWhereItStandsAfterARestart) {
    Moving f("restart");
    f.h.tap("@4,-1");
    f.purchase("Sunflower", "@8,2", "btnTrangTri");
    f.pickUp("decoration:0");
    f.pointTo("@-4.6,1.0");
    f.letGo();
    ASSERT_TRUE(Moving::standsAt(f.child(Pool::Decorations, 0), engine::Vec2{-4.6F, 1.0F}));
    f.h.quit();
    f.h.start();
    f.h.farm();
    f.h.frames(2);
    const int barn =
        game::BreedManager::Instance()->gameObject().getComponent<engine::SpriteRenderer>()->sortingOrder;
    // Looked up again after the restart, because a reference taken before quitting would belong to
    // the farm that is gone.
    engine::GameObject& sunflower = f.child(Pool::Decorations, 0);
    EXPECT_TRUE(sunflower.activeSelf());
    EXPECT_GT(sunflower.getComponent<engine::SpriteRenderer>()->sortingOrder, barn);
}

}  // namespace

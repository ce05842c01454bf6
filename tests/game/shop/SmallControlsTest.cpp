/*
 * Exercises the small pieces around the shop: the buildings that open popups, the press that
 * blocks the farm, the bounce of a decoration, the sparkles after placing, and the object that
 * toggles to the front. Some are reached by real taps and drags through the fixture, others by
 * calling the component directly. Several effects are counted in frames, so the exact number of
 * frames run between two checks is part of the test. The farm's busy flag and its popup lock are
 * shared by these controls and explain most of the refusals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/farm/UiControl.hpp"
#include "game/shop/BlockClick.hpp"
#include "game/shop/CarriedCopy.hpp"
#include "game/shop/MoveFlash.hpp"
#include "game/shop/MoveItem.hpp"
#include "game/shop/ScaleTo.hpp"
#include "support/ShopFixture.hpp"

namespace {

using Pool = game::FarmObjects::PoolKind;
using testing_support::ShopFixture;

// Asks the harness for a fresh state at each call, so it reflects what is open at that moment.
bool open(const char* popup, ShopFixture& f) {
    const auto shown = f.h.state()["ui"]["openPopups"];
    return std::find(shown.begin(), shown.end(), popup) != shown.end();
}

TEST(SmallControls, TheShopBuildingOpensTheShopAndClosesItButNotOverTheRewardBoard) {
    ShopFixture f("building");
    ASSERT_TRUE(f.h.tap("shopbuilding"));
    EXPECT_TRUE(open("PopupShop", f));
    // The pause lets the popup finish moving before the building is tapped again.
    f.h.seconds(0.5);
    ASSERT_TRUE(f.h.tap("shopbuilding"));
    EXPECT_FALSE(open("PopupShop", f));
    f.h.seconds(0.5);
    game::UiControl::isShowReward = true;
    ASSERT_TRUE(f.h.tap("shopbuilding"));
    EXPECT_FALSE(open("PopupShop", f));
    // The flag is static and outlives the fixture: left true, it would keep the shop shut in later
    // tests of the same process.
    game::UiControl::isShowReward = false;
    // Another popup's lock keeps it shut.
    ASSERT_TRUE(f.h.tap("orderboard"));
    f.h.seconds(0.5);
    ASSERT_TRUE(f.h.tap("shopbuilding"));
    EXPECT_FALSE(open("PopupShop", f));
}

TEST(SmallControls, AStoreOpensOnlyForATouchThatBeganOnIt) {
    ShopFixture f("stores");
    ASSERT_TRUE(f.h.tap("barn"));
    EXPECT_TRUE(open("PopupBoardFoodItemStorage", f));
    ASSERT_TRUE(f.h.tap("ui:PopupBoardFoodItemStorage/btnQuit"));
    // The view moved so that a card of the shop lies over the barn: the card is bought, carried off
    // and let go over the barn, which was pressed through the card.
    f.openShop("btnTrangTri");
    const engine::Camera& camera = *f.h.engine().mainCamera();
    const engine::Vec2 card = camera.screenToWorld(f.at("ui:PopupShop/Sunflower"), f.h.engine().screen());
    engine::GameObject* farm = game::FarmObjects::Find(f.h.engine(), "Farm");
    // Puts the farm where its own position plus the barn's offset equals the card's place in the
    // world. A card at 2,-3 and a barn at -4,1 would need the farm at 6,-4.
    farm->transform().setPosition(
        {card.x - game::FarmLayout::kBarn.x, card.y - game::FarmLayout::kBarn.y, 0});
    f.h.frames(1);
    // Up onto the farm in sight above the shop, long enough to buy.
    const engine::Screen& screen = f.h.engine().screen();
    f.slowMove("ui:PopupShop/Sunflower",
               "screen:" + std::to_string(screen.width() / 2) + "," + std::to_string(screen.height() / 4),
               30);
    ASSERT_NE(game::CarriedCopy::Current(), nullptr);
    // The copy is brought back over the barn, so press and release both happen there, though the
    // press landed on the card.
    f.moveOn("barn", 10);
    f.letGo();
    EXPECT_FALSE(open("PopupBoardFoodItemStorage", f));
    EXPECT_FALSE(f.ui->isLockUI);
}

TEST(SmallControls, BlockClickHoldsTheFarmFromOnePressToTheNextOrToAnyRelease) {
    ShopFixture f("block");
    f.openShop();
    auto* block = f.shop().gameObject().getComponent<game::BlockClick>();
    block->OnPress();
    EXPECT_TRUE(f.ui->isCheckUI);
    block->OnPress();
    EXPECT_FALSE(f.ui->isCheckUI);
    // The second press ends the hold and also resets the count, so the next press starts a new
    // hold instead of continuing the old one.
    EXPECT_EQ(block->count, 0);
    block->OnPress();
    f.press("@4,3");
    EXPECT_TRUE(f.ui->isCheckUI);
    // This release belongs to a press elsewhere on the farm, yet it ends the hold as well.
    f.release();
    EXPECT_FALSE(f.ui->isCheckUI);
}

TEST(SmallControls, ADecorationBouncesWhenTappedButNotWhenAMoveEnds) {
    ShopFixture f("bounce");
    f.purchase("Sunflower", "@8,2", "btnTrangTri");
    engine::GameObject& sunflower = f.child(Pool::Decorations, 0);
    ASSERT_FLOAT_EQ(sunflower.transform().localScale().x, game::ScaleTo::kRest);
    // Gives the bounce of the fresh purchase time to end, so that the one measured below comes
    // from the tap.
    f.h.seconds(1);
    ASSERT_TRUE(f.h.tap("decoration:0"));
    float biggest = 0;
    // The scale rises and returns within these 90 frames, so the peak has to be caught frame by
    // frame.
    for (int i = 0; i < 90; ++i) {
        f.h.frames(1);
        biggest = std::max(biggest, sunflower.transform().localScale().x);
    }
    EXPECT_GT(biggest, 1.25F);
    EXPECT_NEAR(sunflower.transform().localScale().x, game::ScaleTo::kRest, 1e-3);
    f.press("decoration:0");
    // Past 100 frames the press counts as a pick-up, so letting go ends a move, although the
    // flower was never shifted.
    f.h.frames(101);
    f.letGo();
    // Checked at every frame, because a short bounce could be over before a single check at the
    // end.
    for (int i = 0; i < 30; ++i) {
        f.h.frames(1);
        EXPECT_FLOAT_EQ(sunflower.transform().localScale().x, game::ScaleTo::kRest);
    }
}

TEST(SmallControls, ThePlacedShowRevealsItsSparklesOneByOneAndWaitsWhileTheFarmIsBusy) {
    ShopFixture f("flash");
    engine::GameObject* show =
        f.h.engine().templates().instantiate(game::CarriedCopy::kPlacedEffect, {0, 0, 0});
    f.h.frames(1);
    const auto shown = [show] {
        int n = 0;
        for (size_t i = 0; i < 5; ++i)
            n += show->child(i)->activeSelf() ? 1 : 0;
        return n;
    };
    // Each frame adds 0.02: past 1.5 the first shows, then one every five frames.
    f.h.frames(74);
    EXPECT_EQ(shown(), 0);
    f.ui->isCheckUI = true;
    // Thirty counted frames would add 0.6 and reveal every sparkle, so none showing means that the
    // time stood still.
    f.h.frames(30);
    EXPECT_EQ(shown(), 0);
    f.ui->isCheckUI = false;
    // Counting goes on from 1.5 and passes it within two frames.
    f.h.frames(2);
    EXPECT_EQ(shown(), 1);
    // Twenty frames at five for each sparkle bring the remaining four.
    f.h.frames(20);
    EXPECT_EQ(shown(), 5);
    // Its coin rises 2.5 units a second.
    engine::GameObject* coin = show->findChild("Coin");
    const float y = coin->transform().localPosition().y;
    f.h.seconds(1);
    EXPECT_NEAR(coin->transform().localPosition().y - y, 2.5F, 0.05F);
}

TEST(SmallControls, MoveItemBringsItsObjectToTheFrontAtOnePressAndBackToItsStartAtTheNext) {
    ShopFixture f("toggle");
    engine::Scene& scene = f.h.scene();
    engine::GameObject& row = scene.createObject("Row");
    scene.createObject("Behind", &row);
    engine::GameObject& item = scene.createObject("Item", &row);
    scene.createObject("Front", &row);
    // Set before the component is added and has run a frame, so that 1,2 is the start it returns
    // to.
    item.transform().setLocalPosition({1, 2, 0});
    auto& toggle = item.addComponent<game::MoveItem>();
    f.h.frames(1);
    toggle.OnPress();
    EXPECT_EQ(toggle.pressed, 1);
    // The row holds Behind, Item and Front, so the item moves from index 1 to 2; the last sibling
    // is in front.
    EXPECT_EQ(item.siblingIndex(), 2U);
    item.transform().setLocalPosition({3, 4, 0});
    // The object has been moved to 3,4 in the meantime, and the second press must ignore that.
    toggle.OnPress();
    EXPECT_EQ(toggle.pressed, 0);
    EXPECT_EQ(item.transform().localPosition().xy(), (engine::Vec2{1, 2}));
}

}  // namespace

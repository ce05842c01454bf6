/*
 * Taps goods on the order board of a fresh farm and checks the picked amounts, the stock left, the
 * totals and the message shown. The Board fixture starts the farm and opens the popup by tapping
 * the board on the farm. A pick takes a unit out of the store, cancelling brings it back, and
 * sending hands the payment to the truck. One test measures instead where the bubble over a
 * pressed good stands.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/orders/Car.hpp"
#include "game/popups/GoodTip.hpp"
#include "game/popups/PopupOrDer.hpp"
#include "game/screens/GameScene.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::PopupOrDer;
using testing_support::GameHarness;

// The tap in the constructor must come after newFarm, since it opens the popup the tests work on.
// EXPECT is used because a constructor cannot return early through ASSERT.
struct Board {
    explicit Board(const std::string& name) : h(name) {
        h.newFarm();
        barn = game::BreedManager::Instance();
        silo = game::CropManager::Instance();
        EXPECT_TRUE(h.tap("orderboard"));
        board = dynamic_cast<game::PopupOrDer*>(game::GameScene::Instance()->popupOrder.get());
    }
    // Checks that the tile could be tapped, not that the unit was taken. A pick refused by a limit
    // passes here too and shows in StateText.
    void pick(const std::string& item, int times = 1) {
        for (int i = 0; i < times; ++i)
            EXPECT_TRUE(h.tap("ui:PopupOrDer/" + item)) << item;
    }
    GameHarness h;
    game::BreedManager* barn;
    game::CropManager* silo;
    PopupOrDer* board;
};

// Twelve wheat against a limit of ten: ten picks at 3 gold make 30 and leave 2. The eleventh is
// therefore refused by the limit and not for want of stock.
TEST(OrderBoard, TenUnitsAtMost) {
    Board b("ten");
    b.silo->numberLuaMi = 12;
    b.pick("Wheat", 10);
    EXPECT_EQ(b.board->numberFood[0], 10);
    EXPECT_EQ(b.silo->numberLuaMi, 2);
    EXPECT_EQ(b.board->totalGold, 30);
    EXPECT_EQ(b.board->totalExpenvice, 30);
    b.pick("Wheat");
    EXPECT_EQ(b.board->StateText(), "Exceed number");
    EXPECT_EQ(b.silo->numberLuaMi, 2);
    EXPECT_EQ(b.board->totalNumberVend, 10);
}

TEST(OrderBoard, ThreeKindsAtMostAndNothingFromAnEmptyStore) {
    Board b("kinds");
    b.barn->trungga = 5;
    b.barn->bread = 5;
    b.barn->cheese = 5;
    b.barn->butter = 5;
    b.pick("Egg");
    b.pick("Bread");
    b.pick("Cheese");
    // Butter would be a fourth kind, so its stock stays at 5. Another egg is still accepted,
    // because it joins a kind already on the order, and it clears the message.
    b.pick("Butter");
    EXPECT_EQ(b.board->StateText(), "Items exceed number");
    EXPECT_EQ(b.barn->butter, 5);
    EXPECT_EQ(b.board->totalGold, 57);
    b.pick("Egg");
    EXPECT_EQ(b.board->StateText(), "");
    EXPECT_EQ(b.board->numberFood[0], 2);
    // With the store emptied, a kind already on the order cannot grow either, and the two eggs
    // picked before stay.
    b.barn->trungga = 0;
    b.pick("Egg");
    EXPECT_EQ(b.board->StateText(), "No Items");
    EXPECT_EQ(b.board->numberFood[0], 2);
}

// Whichever tile is pressed, its bubble stands wholly inside the shelf and leaves the tile itself in
// sight: over it, or under it in the top row.
TEST(OrderBoard, TheBubbleOfAPressedGoodStandsInsideTheShelfBesideItsTile) {
    Board b("bubble");
    const game::GoodTip& tip = *b.board->tip;
    const auto& shelf = *tip.gameObject().getComponent<engine::RectTransform>();
    const auto& bubble = *tip.bubble->getComponent<engine::RectTransform>();
    for (const auto& good : game::OrderGoods::All()) {
        const std::string name(good.item);
        // Picks beyond the third kind are refused, yet the bubble must show for those tiles too.
        b.pick(name);
        ASSERT_TRUE(tip.Shows()) << name;
        const auto& tile = *tip.gameObject().findChild(name)->getComponent<engine::RectTransform>();
        const float tileTop = tile.anchoredPosition.y;
        const float tileBottom = tileTop - tile.sizeDelta.y;
        // Heights grow upwards from the shelf's top edge at 0, so places inside the shelf are
        // negative. The pivot gives the share of the bubble below its anchor: at -100 with pivot
        // 0.5 and height 40, it reaches from -120 to -80.
        const float bottom = bubble.anchoredPosition.y - bubble.pivot.y * bubble.sizeDelta.y;
        const float top = bottom + bubble.sizeDelta.y;
        const float left = bubble.anchoredPosition.x - bubble.pivot.x * bubble.sizeDelta.x;
        EXPECT_TRUE(bottom >= tileTop || top <= tileBottom) << name;
        EXPECT_LE(top, 0.0F) << name;
        EXPECT_GE(bottom, -shelf.sizeDelta.y) << name;
        EXPECT_GE(left, 0.0F) << name;
        EXPECT_LE(left + bubble.sizeDelta.x, shelf.sizeDelta.x) << name;
    }
}

// Gold and experience come out different here, 150 and 170, while for wheat they are equal.
// Swapped values would go unnoticed with wheat alone.
TEST(OrderBoard, PricesOfTheGoodsThatPayDifferentExperience) {
    Board b("prices");
    b.barn->popcorn1 = 1;
    b.barn->popcorn2 = 1;
    b.barn->ca = 1;
    b.pick("Popcorn 1");
    b.pick("Popcorn 2");
    b.pick("Fish");
    EXPECT_EQ(b.board->totalGold, 150);
    EXPECT_EQ(b.board->totalExpenvice, 170);
}

TEST(OrderBoard, CancellingPutsBackWhatWasPicked) {
    Board b("cancel");
    b.barn->trungga = 3;
    b.barn->ca = 4;
    b.pick("Egg", 3);
    b.pick("Fish", 2);
    EXPECT_TRUE(b.board->SendEnabled());
    ASSERT_TRUE(b.h.tap("ui:PopupOrDer/btnDelete"));
    EXPECT_EQ(b.barn->trungga, 3);
    EXPECT_EQ(b.barn->ca, 4);
    EXPECT_FALSE(b.board->SendEnabled());
    EXPECT_EQ(b.board->totalGold, 0);
    // Cancelling empties the order but keeps the board open. The next pick must start again at the
    // first slot, which held the egg before.
    EXPECT_EQ(b.h.state()["ui"]["openPopups"], nlohmann::json::array({"PopupOrDer"}));
    b.pick("Fish");
    EXPECT_EQ(b.board->nameFood[0], "Fish");
}

TEST(OrderBoard, ASecondOrderWaitsForTheTruck) {
    Board b("truck-away");
    b.silo->numberLuaMi = 4;
    b.pick("Wheat");
    ASSERT_TRUE(b.h.tap("ui:PopupOrDer/btnCheck"));
    EXPECT_EQ(game::Car::Instance()->goldVend, 3);
    EXPECT_TRUE(b.h.tap("orderboard"));
    // The second order is worth more than the first, so a payment written over the first would
    // show. The refused order keeps its two units and the board stays open.
    b.pick("Wheat", 2);
    ASSERT_TRUE(b.h.tap("ui:PopupOrDer/btnCheck"));
    EXPECT_EQ(b.board->StateText(), "The truck is on the road");
    EXPECT_EQ(b.board->numberFood[0], 2);
    EXPECT_EQ(game::Car::Instance()->goldVend, 3);  // the first payment is not written over
    EXPECT_EQ(b.h.state()["ui"]["openPopups"], nlohmann::json::array({"PopupOrDer"}));
}

}  // namespace

/*
 * Runs the popup that sells missing items for rubies inside a full game harness, and checks what
 * it offers, charges and delivers. The Shop fixture starts a new farm and keeps pointers to the
 * scene, popup and stores. The tests set the rubies and stock, open the popup with up to two
 * items, buy through a tap or a direct call, and read the counters back. The last test covers a
 * different popup, the queue slot board, with its slide and its delayed action.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/farm/UiControl.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/PopupBoardMuaOWait.hpp"
#include "game/popups/PopupBuyFoodTree.hpp"
#include "game/popups/PopupBuyRuby.hpp"
#include "game/popups/Wait.hpp"
#include "game/screens/GameScene.hpp"
#include "game/shop/BuyItemManager.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::PopupBuyFoodTree;
using testing_support::GameHarness;

// The cases name the items as the game's documents do; "Null" and unknown names stand for none.
std::optional<game::ItemId> named(std::string_view name) {
    return game::ItemKinds::Named(name);
}

// Gives the reverse of named, with "Null" for no item, so that a case table can state both in
// plain strings.
std::string nameOf(std::optional<game::ItemId> item) {
    return item ? std::string(game::ItemKinds::NameOf(*item)) : std::string("Null");
}

// The harness must exist and the farm be started before the singletons are fetched, so the
// pointers are filled in the constructor's body. They are borrowed and not freed here.
struct Shop {
    explicit Shop(const std::string& name) : h(name) {
        h.newFarm();
        scene = game::GameScene::Instance();
        popup = dynamic_cast<game::PopupBuyFoodTree*>(scene->popupBuyFoodTree.get());
        progress = game::GameManager::Instance();
        silo = game::CropManager::Instance();
        barn = game::BreedManager::Instance();
    }
    // The first name must be a real item, since value() throws on an empty optional. The second
    // may stand for none. The frame afterwards lets the popup settle before it is read or tapped.
    void open(std::string_view n1, int32_t a1, std::string_view n2, int32_t a2) {
        scene->ShowBuyFoodTree(named(n1).value(), a1, named(n2), a2);
        h.frames(1);
    }
    // A new selection in the open popup.
    void select(std::string_view n1, int32_t a1, std::string_view n2, int32_t a2) {
        // Here the first item is passed on as an optional, unlike in open, so a case can also
        // begin with a name that stands for no item.
        popup->SelectFood(named(n1), a1, named(n2), a2);
        h.frames(1);
    }
    // Reads the picture's own active flag, so the answer does not depend on whether the popup
    // around it is shown.
    [[nodiscard]] bool showing(const engine::Ref<engine::Image>& image) const {
        return image->gameObject().activeSelf();
    }

    GameHarness h;
    game::GameScene* scene;
    PopupBuyFoodTree* popup;
    game::GameManager* progress;
    game::CropManager* silo;
    game::BreedManager* barn;
};

TEST(BuyMissingItems, OnlyPositiveAmountsOfWhatTheStoresTakeAreOfferedAndPriced) {
    struct Case {
        const char* name1;
        int32_t number1;
        const char* name2;
        int32_t number2;
        const char* first;
        int32_t firstNumber;
        const char* second;
        int32_t price;
    };
    // The price is one ruby a unit over what is really offered: Corn 2 and Soybean 1 cost 3. A
    // negative amount is left out and not subtracted, so Wheat 2 with Corn -4 costs 2, not -2.
    const std::vector<Case> cases{
        {"Corn", 2, "Soybean", 1, "Corn", 2, "Soybean", 3},
        {"Wheat", 1, "Null", 0, "Wheat", 1, "Null", 1},
        {"Wheat", 2, "Egg", 0, "Wheat", 2, "Null", 2},
        {"Wheat", 2, "Corn", -4, "Wheat", 2, "Null", 2},
        // A first ingredient that is not short leaves its place to the second.
        {"Wheat", -1, "Egg", 1, "Egg", 1, "Null", 1},
        {"Wheat", 0, "Null", 0, "Null", 0, "Null", 0},
        {"Pebble", 3, "Saw", 1, "Saw", 1, "Null", 1},
    };
    Shop s("select");
    // The popup is opened once and refilled for each case, so the cases also show that nothing
    // stays from the selection before. After Corn and Soybean, a lone Wheat must hide the second
    // picture again.
    s.open("Corn", 2, "Soybean", 1);
    for (const Case& c : cases) {
        s.select(c.name1, c.number1, c.name2, c.number2);
        const std::string label = std::string(c.name1) + " " + std::to_string(c.number1) + ", " + c.name2 +
                                  " " + std::to_string(c.number2);
        EXPECT_EQ(nameOf(s.popup->nameFood1), c.first) << label;
        EXPECT_EQ(s.popup->numberFood1, c.firstNumber) << label;
        EXPECT_EQ(nameOf(s.popup->nameFood2), c.second) << label;
        EXPECT_EQ(s.popup->price, c.price) << label;
        EXPECT_EQ(s.popup->txtPrice->text, std::to_string(c.price)) << label;
        EXPECT_EQ(s.showing(s.popup->imgFood1), std::string(c.first) != "Null") << label;
        EXPECT_EQ(s.showing(s.popup->imgFood2), std::string(c.second) != "Null") << label;
        // With nothing to offer the price is 0 and the button must be out of use.
        EXPECT_EQ(s.popup->btnBuy->interactable, c.price > 0) << label;
    }
    // The last case left a lone Saw, so two items are shown again before their pictures and
    // amounts are read.
    s.open("Corn", 2, "Soybean", 1);
    EXPECT_EQ(s.popup->imgFood1->sprite, "icon:Corn");
    EXPECT_EQ(s.popup->imgFood2->sprite, "icon:Soybean");
    EXPECT_EQ(s.popup->txtFood2->text, "1");
}

TEST(BuyMissingItems, TheCropsFeedsToolsAndAnimalGoodsAreWhatItDelivers) {
    const std::vector<std::string> delivered{
        "Wheat",        "Corn",      "Sugarcane", "Carrot",      "Soybean",     "Lavender",
        "Chicken Feed", "Cow Feed",  "Goat Feed", "Pig Feed",    "Rabbit Feed", "Sheep Feed",
        "Fish Feed",    "Saw",       "Poleax",    "Shovel",      "Gunpowder",   "Firework",
        "Egg",          "Dairy Cow", "Pork",      "Rabbit Meat", "Fleece",      "Goat Milk"};
    for (const std::string& name : delivered) {
        const auto item = named(name);
        EXPECT_TRUE(item && game::PopupBuyFoodTree::Delivers(*item)) << name;
    }
    // The list mixes items that are not sold here with names that stand for none. The item is
    // tested before Delivers is asked, so an empty optional is not dereferenced and counts as not
    // delivered.
    for (const char* name : {"Fish", "Molasses", "AppleTree", "Screw", "Cut", "Null", ""}) {
        const auto item = named(name);
        EXPECT_FALSE(item && game::PopupBuyFoodTree::Delivers(*item)) << name;
    }
}

TEST(BuyMissingItems, BuyingPutsTheItemsInTheStoresForARubyEach) {
    Shop s("buy");
    s.progress->ruby = 5;
    s.silo->numberLuaMi = 0;
    s.open("Wheat", 1, "Null", 0);
    // A tap on the button goes the player's way through the interface. The purchase must also
    // close the popup and release the interface lock.
    ASSERT_TRUE(s.h.tap("ui:PopupBuyFoodTree/btnBuy"));
    EXPECT_EQ(s.progress->ruby, 4);
    EXPECT_EQ(s.silo->numberLuaMi, 1);
    EXPECT_FALSE(s.popup->gameObject().activeInHierarchy());
    EXPECT_FALSE(game::UiControl::Instance()->isLockUI);

    // Two feeds and one dairy good cost 2 + 1 = 3 rubies, exactly what is held, so a purse that
    // ends at 0 is still enough. The two items land in separate counters.
    s.progress->ruby = 3;
    s.barn->taca = 0;
    s.open("Fish Feed", 2, "Dairy Cow", 1);
    s.popup->BuyFood();
    EXPECT_EQ(s.barn->taca, 2);
    EXPECT_EQ(s.barn->suabo, 1);
    EXPECT_EQ(s.progress->ruby, 0);
}

// The menu that asked for the item stays open behind the popup: what was bought shows there at once.
TEST(BuyMissingItems, TheToolAndFeedMenusCountWhatWasJustBought) {
    Shop s("menus");
    game::Plan& plan = *game::Plan::Instance();
    const auto text = [](engine::GameObject* o) { return o->getComponent<engine::Text>()->text; };
    struct Case {
        const char* item;
        int32_t* stored;
        std::function<void()> open;
        std::function<std::string()> shown;
    };
    // The lambdas and the stored pointers refer to the shop and the plan above, so these cases
    // must not outlive them. Each open passes the current stock to its menu.
    const Case cases[] = {
        {"Saw", &s.barn->cua,
         [&] {
             plan.ObjectHome(game::ItemId::Saw, s.barn->cua, nullptr, {0, 0});
         },
         [&] { return text(plan.objectHome->findChild("Label")); }},
        {"Chicken Feed", &s.barn->taga,
         [&] {
             plan.BarnChanged("ChickenCoop", false, s.barn->taga, {0, 0});
         },
         [&] { return text(plan.thucan->findChild("TAga")->child(1)); }},
    };
    for (const Case& c : cases) {
        s.progress->ruby = 5;
        *c.stored = 0;
        c.open();
        s.h.frames(1);
        // Seeing 0 first proves that the 1 read later comes from the purchase.
        EXPECT_EQ(c.shown(), "0") << c.item;
        s.open(c.item, 1, "Null", 0);
        ASSERT_TRUE(s.h.tap("ui:PopupBuyFoodTree/btnBuy")) << c.item;
        EXPECT_EQ(*c.stored, 1) << c.item;
        // The menu is not opened again before this reading, so the purchase itself must have
        // refreshed its label.
        EXPECT_EQ(c.shown(), "1") << c.item;
    }
}

// The price is 3 rubies against 2 held. The purchase is refused as a whole: no part of it is
// delivered for the rubies there are, and the popup stays open along with the ruby popup.
TEST(BuyMissingItems, TooFewRubiesOpenTheRubyPopupAndGiveNothing) {
    Shop s("poor");
    s.progress->ruby = 2;
    const int32_t corn = s.silo->numberNgo;
    s.open("Corn", 2, "Soybean", 1);
    s.popup->BuyFood();
    EXPECT_EQ(s.progress->ruby, 2);
    EXPECT_EQ(s.silo->numberNgo, corn);
    EXPECT_TRUE(s.popup->gameObject().activeInHierarchy());
    EXPECT_TRUE(s.scene->popupBuyRuby->gameObject().activeInHierarchy());
}

TEST(BuyMissingItems, NothingToBuyCannotBeBought) {
    Shop s("nothing");
    s.progress->ruby = 10;
    const int32_t wheat = s.silo->numberLuaMi;
    s.open("Wheat", -3, "Corn", 0);
    // BuyFood is called directly, past the button that is out of use, so the method itself must
    // refuse a price of 0. It must neither spend nor close the popup.
    s.popup->BuyFood();
    EXPECT_EQ(s.progress->ruby, 10);
    EXPECT_EQ(s.silo->numberLuaMi, wheat);
    EXPECT_TRUE(s.popup->gameObject().activeInHierarchy());
}

// SelectFood may still arrive once the popup is closed. It updates the stored selection but must
// not show the popup again.
TEST(BuyMissingItems, AFillAfterThePopupClosedLeavesItHidden) {
    Shop s("shop");
    s.open("Wheat", 1, "Null", 0);
    s.popup->Close();
    s.popup->SelectFood(game::ItemId::Corn, 2, std::nullopt, 0);
    EXPECT_EQ(s.popup->nameFood1, game::ItemId::Corn);
    EXPECT_FALSE(s.popup->gameObject().activeInHierarchy());
}

TEST(BuyMissingItems, TheQueueSlotBoardSlidesAndOnlyItsBuyButtonRunsItsAction) {
    GameHarness h("slot");
    h.newFarm();
    game::GameScene& scene = *game::GameScene::Instance();
    auto& board = dynamic_cast<game::PopupBoardMuaOWait&>(*scene.popupBoardMuaOWait);
    scene.ShowBoardMuaOWait();
    EXPECT_TRUE(game::UiControl::Instance()->isLockUI);
    // The slide in must be over within 0.4 seconds, with the board resting at a height of 0.
    h.seconds(0.4);
    EXPECT_EQ(board.rectTransform->anchoredPosition.y, 0.0F);
    int bought = 0;
    // The action is set after the board is shown, and again after the second showing below.
    // Quitting must leave the counter at 0.
    board._okCallback = [&bought] { ++bought; };
    ASSERT_TRUE(h.tap("ui:PopupBoardMuaOWait/btnQuit"));
    h.seconds(0.4);
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(board.gameObject().activeInHierarchy());

    scene.ShowBoardMuaOWait();
    h.seconds(0.4);
    board._okCallback = [&bought] { ++bought; };
    ASSERT_TRUE(h.tap("ui:PopupBoardMuaOWait/btnBuy"));
    // The tap releases the lock at once, but the action waits for the board to slide out: the
    // counter is still 0 here and becomes 1 after 0.4 seconds. The board then rests at a height of
    // 2000, inactive.
    EXPECT_FALSE(game::UiControl::Instance()->isLockUI);
    EXPECT_EQ(bought, 0);
    h.seconds(0.4);
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(board.gameObject().activeInHierarchy());
    EXPECT_EQ(board.rectTransform->anchoredPosition.y, 2000.0F);
}

}  // namespace

/*
 * Walks the game's static tables and checks that they agree with one another and with a running
 * farm. The first test looks up every name the tables and the feed menu use in ConstGame, allowing
 * the few in kOutsideCatalogue. The second asks the silo and the barn for a counter for what the
 * kinds take or give. Both need a farm started by the harness, because the action panel and the
 * stores are reached through instances of the running game. The third gathers the texts shown to
 * the player and checks their spelling, word breaks and keys, and needs no farm.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "game/catalogue/AnimalKinds.hpp"
#include "game/catalogue/BuildingKinds.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/CropKinds.hpp"
#include "game/catalogue/DecorationKinds.hpp"
#include "game/catalogue/DisplayName.hpp"
#include "game/catalogue/FruitTreeKinds.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/MachineKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/orders/OrderGoods.hpp"
#include "game/popups/MoveItemPlan.hpp"
#include "game/popups/Plan.hpp"
#include "game/popups/Wait.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::ConstGame;

// Names the stores and boards use that are no kind of the catalogue: the stores' upgrade items, the
// collecting basket of the feed menu and the queue panel's own two icons.
const std::set<std::string_view> kOutsideCatalogue{"Big Wooden",   "Bandage",  "Screw", "Bulong", "Nail",
                                                   "Small Wooden", "ThuHoach", "them",  "Empty"};

// Uses EXPECT rather than ASSERT, so one run reports each unknown name instead of stopping at the
// first. The text in where is all that tells which table a failing name came from, so callers
// should make it specific.
void expectKnown(std::string_view name, const std::string& where) {
    EXPECT_TRUE(ConstGame::Has(name) || kOutsideCatalogue.contains(name))
        << where << " uses \"" << name << "\"";
}

// Table columns that hold an item id go through the same check as text: the id is turned into its
// name first, then looked up.
void expectKnown(game::ItemId item, const std::string& where) {
    expectKnown(game::ItemKinds::NameOf(item), where);
}

// Takes an optional so that a plain item id and an ingredient's slot, which may be empty, can both
// be put in a failure message. An empty slot reads as "none" and is not dereferenced.
std::string nameOf(std::optional<game::ItemId> item) {
    return item ? std::string(game::ItemKinds::NameOf(*item)) : std::string("none");
}

// Goes depth first, handing over a parent before its children. The root itself is not passed to
// fn, so a caller that wants it must handle it separately.
void eachDescendant(engine::GameObject& root, const std::function<void(engine::GameObject&)>& fn) {
    for (engine::GameObject* child : root.children()) {
        fn(*child);
        eachDescendant(*child, fn);
    }
}

// The tables are checked before the farm is started; the menu entries come last, since they are
// objects of the scene and not rows of a table.
TEST(Catalogue, EveryNameThePoolsMenusRecipesRewardsOrdersAndSaveUseIsInIt) {
    for (const game::PoolTable::Row& row : game::PoolTable::All()) {
        expectKnown(row.tag, "the tag of pool " + std::string(row.container));
        for (const auto& child : game::PoolTable::Children(row.id))
            expectKnown(child.kind, "pool " + std::string(row.container));
    }
    for (const game::AnimalKind& a : game::AnimalKinds::All()) {
        for (std::string_view name : {a.animal, a.pen, a.feedTag})
            expectKnown(name, "the animal table");
        for (game::ItemId item : {a.feed, a.product})
            expectKnown(item, "the animal table");
    }
    for (const game::MachineKind& m : game::MachineKinds::All())
        expectKnown(m.machine, "the machine table");
    for (const game::Recipe& r : game::MachineKinds::Recipes()) {
        expectKnown(r.machine, "the recipe of " + nameOf(r.product));
        expectKnown(r.product, "the recipes");
        for (const game::Ingredient& i : r.ingredients) {
            // A recipe may leave ingredient slots unused. Their item is an empty optional, so
            // none() has to be asked before it is dereferenced.
            if (!i.none()) expectKnown(*i.item, "the recipe of " + nameOf(r.product));
        }
    }
    for (const game::CropKind& c : game::CropKinds::All())
        expectKnown(c.name(), "the crop table");
    for (const game::FruitTreeKind& t : game::FruitTreeKinds::All()) {
        expectKnown(t.tree, "the fruit tree table");
        expectKnown(t.fruit, "the fruit tree table");
    }
    for (const game::ObstacleKind& o : game::ObstacleKinds::All()) {
        expectKnown(o.obstacle, "the obstacle table");
        expectKnown(o.tool, "the obstacle table");
    }
    // The shop, whose limits the level rewards raise.
    for (const game::ShopEntry& e : game::ShopCatalogue::All())
        expectKnown(e.kind, "the shop");
    for (const auto& good : game::OrderGoods::All())
        expectKnown(good.item, "the order board");
    for (const auto& c : game::BreedManager::Counters())
        expectKnown(c.item, "the barn's save");
    for (const auto& c : game::CropManager::Counters()) {
        // A silo counter may carry no item name. The empty text would fail the lookup, so such
        // counters are passed over.
        if (!c.item.empty()) expectKnown(c.item, "the silo's save");
    }
    for (std::string_view name : game::Wait::IconNames())
        expectKnown(name, "the queue's icons");

    // The menus as the farm screen builds them.
    testing_support::GameHarness h("catalogue");
    // The farm has to be up before Plan::Instance() is dereferenced below.
    h.farm();
    size_t entries = 0;
    eachDescendant(game::Plan::Instance()->gameObject(), [&entries](engine::GameObject& o) {
        // Only objects with a MoveItemPlan are menu entries; anything else under the panel is
        // skipped. An entry is known by its object's name, so renaming the object in the scene can
        // break this test.
        if (o.getComponent<game::MoveItemPlan>() == nullptr) return;
        ++entries;
        expectKnown(o.name(), "the action panel");
    });
    // Guards the walk itself: if the panel were empty or its entries lost their component, no name
    // would be checked and the test would pass for nothing. At least 41 entries must be found.
    EXPECT_GT(entries, 40U);
}

// The stores hold every item that the tables move in or out.
TEST(Catalogue, TheStoresHaveACounterForEveryItemTheKindsTakeOrGive) {
    testing_support::GameHarness h("counters");
    h.farm();
    game::CropManager& silo = *game::CropManager::Instance();
    game::BreedManager& barn = *game::BreedManager::Instance();
    // Count gives a null pointer where a store has no counter for the item. Ingredients may lie in
    // either store, so one hit is enough; the checks that name silo or barn directly are stricter
    // and fix which store it must be.
    const auto held = [&](game::ItemId item) {
        return silo.Count(item) != nullptr || barn.Count(item) != nullptr;
    };
    for (const game::Recipe& r : game::MachineKinds::Recipes()) {
        EXPECT_NE(barn.Count(r.product), nullptr) << nameOf(r.product);
        // The order matters: none() is tested first, so held never sees the empty optional of an
        // unused slot.
        for (const game::Ingredient& i : r.ingredients)
            EXPECT_TRUE(i.none() || held(*i.item)) << nameOf(i.item);
    }
    // Feed and product must both be counted in the barn; a counter in the silo would not do.
    for (const game::AnimalKind& a : game::AnimalKinds::All()) {
        EXPECT_NE(barn.Count(a.feed), nullptr) << nameOf(a.feed);
        EXPECT_NE(barn.Count(a.product), nullptr) << nameOf(a.product);
    }
    // Crops and tree fruit belong to the silo, while the obstacles' tools just below belong to the
    // barn.
    for (const game::CropKind& c : game::CropKinds::All())
        EXPECT_NE(silo.Count(c.item), nullptr) << c.name();
    for (const game::FruitTreeKind& t : game::FruitTreeKinds::All())
        EXPECT_NE(silo.Count(t.fruit), nullptr) << nameOf(t.fruit);
    for (game::ItemId tool : game::ObstacleKinds::Tools())
        EXPECT_NE(barn.Count(tool), nullptr) << nameOf(tool);
    for (const auto& good : game::OrderGoods::All())
        EXPECT_NE(game::OrderGoods::Counter(good.item, silo, barn), nullptr) << good.item;
}

// Splits at single spaces. For "Big Tree" the first space is at 3, giving "Big" and moving at to
// 4; no further space is found, so min turns npos into the size, 8, giving "Tree" and ending the
// loop at 9. Empty text gives no words, and two spaces in a row give an empty one. The words are
// views into text, which must outlive them.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// Every kind, item, tool, currency and state reads as the player reads it: words, not the catalogue's
// joined names, none of the old misspellings, each name with a key of its own for the text service.
TEST(Catalogue, EveryNameThePlayerReadsIsProofReadAndHasItsOwnKey) {
    // Collected from six tables into one list, so that a key shared between two tables is caught
    // as well as one repeated inside a table.
    std::vector<game::DisplayText> shown;
    for (const game::ShopEntry& e : game::ShopCatalogue::All())
        shown.push_back(e.display);
    for (const game::ObstacleKind& o : game::ObstacleKinds::All())
        shown.push_back(o.display);
    for (const game::BuildingKind& b : game::BuildingKinds::All())
        shown.push_back(b.display);
    for (const game::ItemKind& i : game::ItemKinds::All())
        shown.push_back(i.display);
    for (const auto& other : game::DisplayName::kOthers)
        shown.push_back(other.display);
    for (const auto& state : game::DisplayName::kStates)
        shown.push_back(state.display);
    std::set<std::string_view> keys;
    for (const game::DisplayText& name : shown) {
        const std::string_view english = name.english;
        EXPECT_FALSE(english.empty()) << name.key;
        // insert reports false in second when the key is already in the set, so two entries with
        // one key fail even if their English is the same.
        EXPECT_TRUE(keys.insert(name.key).second) << name.key << " names two things";
        // A small letter directly followed by a capital marks a joined name: "FeedMill" fails at
        // "dM", while "Feed Mill" passes because the space stands between. Starting at 1 keeps i -
        // 1 in range.
        for (size_t i = 1; i < english.size(); ++i)
            EXPECT_FALSE(std::islower(english[i - 1]) != 0 && std::isupper(english[i]) != 0) << english;
        // Whole words are compared, not parts of them, so the wrong "Mil" does not reject the
        // right "Mill".
        for (const std::string_view word : wordsOf(english)) {
            for (const char* wrong :
                 {"Raspbeny", "Blacbeny", "While",   "Scanecrow", "Graved",   "Bind",    "Bulong",
                  "Mil",      "Daily",    "Macker",  "Backery",   "Shep",     "Showvel", "Ruby",
                  "Wooden",   "Por",      "Panteme", "Fount",     "Pamilion", "Hunger",  "Finish"})
                EXPECT_NE(word, wrong) << english;
        }
    }
    EXPECT_EQ(game::DisplayName::Of("FeedMill").english, "Feed Mill");
    EXPECT_EQ(game::DisplayName::Of("AppleTree").english, "Apple Tree");
    // The same name reads differently by use: Of gives the tree that stands on the farm, OfGood
    // the fruit that it yields.
    EXPECT_EQ(game::DisplayName::OfGood("AppleTree").english, "Apple");
    EXPECT_EQ(game::DisplayName::Of("ChickenCoop").english, "Chicken Coop");
    EXPECT_EQ(game::DisplayName::Of("TreeBig").english, "Big Tree");
    EXPECT_EQ(game::DisplayName::Of("Nhathucpham").english, "Barn");
    EXPECT_EQ(game::DisplayName::Of("Chicken Feed").english, "Chicken Feed");
    EXPECT_EQ(game::DisplayName::OfGood("TAga").english, "Chicken Feed");
    EXPECT_EQ(game::DisplayName::OfGood("Ruby").english, "Diamonds");
    // "Hunger" and "Finish" are refused above as shown words but remain the names by which the
    // states are looked up. Only the English side is proofread.
    EXPECT_EQ(game::DisplayName::OfState("Hunger").english, "Hungry");
    EXPECT_EQ(game::DisplayName::OfState("Finish").english, "Ready");
    // What no table names reads as it is, with no key to translate.
    EXPECT_EQ(game::DisplayName::Of("Pebble").english, "Pebble");
    EXPECT_TRUE(game::DisplayName::Of("Pebble").empty());
}

}  // namespace

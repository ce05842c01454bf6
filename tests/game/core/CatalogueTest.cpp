#include <gtest/gtest.h>

#include <cctype>
#include <functional>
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

void expectKnown(std::string_view name, const std::string& where) {
    EXPECT_TRUE(ConstGame::Has(name) || kOutsideCatalogue.contains(name))
        << where << " uses \"" << name << "\"";
}

void eachDescendant(engine::GameObject& root, const std::function<void(engine::GameObject&)>& fn) {
    for (engine::GameObject* child : root.children()) {
        fn(*child);
        eachDescendant(*child, fn);
    }
}

TEST(Catalogue, EveryNameThePoolsMenusRecipesRewardsOrdersAndSaveUseIsInIt) {
    for (const game::PoolTable::Row& row : game::PoolTable::All()) {
        expectKnown(row.tag, "the tag of pool " + std::string(row.container));
        for (const auto& child : game::PoolTable::Children(row.id))
            expectKnown(child.kind, "pool " + std::string(row.container));
    }
    for (const game::AnimalKind& a : game::AnimalKinds::All()) {
        for (std::string_view name : {a.animal, a.pen, a.feedTag, a.feed, a.product})
            expectKnown(name, "the animal table");
    }
    for (const game::MachineKind& m : game::MachineKinds::All())
        expectKnown(m.machine, "the machine table");
    for (const game::Recipe& r : game::MachineKinds::Recipes()) {
        expectKnown(r.machine, "the recipe of " + std::string(r.product));
        expectKnown(r.product, "the recipes");
        for (const game::Ingredient& i : r.ingredients) {
            if (!i.none()) expectKnown(i.item, "the recipe of " + std::string(r.product));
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
        if (!c.item.empty()) expectKnown(c.item, "the silo's save");
    }
    for (std::string_view name : game::Wait::IconNames())
        expectKnown(name, "the queue's icons");

    // The menus as the farm screen builds them.
    testing_support::GameHarness h("catalogue");
    h.farm();
    size_t entries = 0;
    eachDescendant(game::Plan::Instance()->gameObject(), [&entries](engine::GameObject& o) {
        if (o.getComponent<game::MoveItemPlan>() == nullptr) return;
        ++entries;
        expectKnown(o.name(), "the action panel");
    });
    EXPECT_GT(entries, 40U);
}

// The stores hold every item that the tables move in or out.
TEST(Catalogue, TheStoresHaveACounterForEveryItemTheKindsTakeOrGive) {
    testing_support::GameHarness h("counters");
    h.farm();
    game::CropManager& silo = *game::CropManager::Instance();
    game::BreedManager& barn = *game::BreedManager::Instance();
    const auto held = [&](std::string_view item) {
        return silo.Count(item) != nullptr || barn.Count(item) != nullptr;
    };
    for (const game::Recipe& r : game::MachineKinds::Recipes()) {
        EXPECT_NE(barn.Count(r.product), nullptr) << r.product;
        for (const game::Ingredient& i : r.ingredients)
            EXPECT_TRUE(i.none() || held(i.item)) << i.item;
    }
    for (const game::AnimalKind& a : game::AnimalKinds::All()) {
        EXPECT_NE(barn.Count(a.feed), nullptr) << a.feed;
        EXPECT_NE(barn.Count(a.product), nullptr) << a.product;
    }
    for (const game::CropKind& c : game::CropKinds::All())
        EXPECT_NE(silo.Count(c.item), nullptr) << c.name();
    for (const game::FruitTreeKind& t : game::FruitTreeKinds::All())
        EXPECT_NE(silo.Count(t.fruit), nullptr) << t.fruit;
    for (std::string_view tool : game::ObstacleKinds::Tools())
        EXPECT_NE(barn.Count(tool), nullptr) << tool;
    for (const auto& good : game::OrderGoods::All())
        EXPECT_NE(game::OrderGoods::Counter(good.item, silo, barn), nullptr) << good.item;
}

// The kinds the action panel, the shop and its notices name read as the player reads them: words, not
// the catalogue's joined names; an item without a display name of its own (a product) reads as it is.
TEST(Catalogue, EveryKindThePanelNamesHasItsNameAsThePlayerReadsIt) {
    std::vector<std::string_view> names;
    for (const auto& k : game::CropKinds::All())
        names.push_back(k.name());
    for (const auto& k : game::AnimalKinds::All()) {
        names.push_back(k.animal);
        names.push_back(k.pen);
    }
    for (const auto& k : game::DecorationKinds::All())
        names.push_back(k.decoration);
    for (const auto& k : game::ObstacleKinds::All())
        names.push_back(k.obstacle);
    for (const auto& k : game::BuildingKinds::All())
        names.push_back(k.building);
    for (const auto& k : game::MachineKinds::All())
        names.push_back(k.machine);
    for (const auto& k : game::FruitTreeKinds::All())
        names.push_back(k.tree);
    for (const std::string_view name : names) {
        const std::string_view shown = game::DisplayName::Of(name);
        EXPECT_FALSE(shown.empty()) << name;
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_FALSE(std::islower(shown[i - 1]) != 0 && std::isupper(shown[i]) != 0)
                << name << ": " << shown;
    }
    EXPECT_EQ(game::DisplayName::Of("FeedMill"), "Feed Mill");
    EXPECT_EQ(game::DisplayName::Of("AppleTree"), "Apple Tree");
    EXPECT_EQ(game::DisplayName::Of("ChickenCoop"), "Chicken Coop");
    EXPECT_EQ(game::DisplayName::Of("TreeBig"), "Big Tree");
    EXPECT_EQ(game::DisplayName::Of("Nhathucpham"), "Barn");
    EXPECT_EQ(game::DisplayName::Of("Chicken Feed"), "Chicken Feed");
}

}  // namespace

/*
 * Holds the item table and the code that reads it to the same facts. The stores' counters are
 * compared with the rows in both directions, so neither side can gain an item the other lacks. The
 * order board, the harvest experience and the action panel's unlock list are then checked against
 * the same rows or against fixed values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/catalogue/ItemKinds.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/orders/OrderGoods.hpp"
#include "game/popups/UiPlant.hpp"

namespace {

using game::ItemId;
using game::ItemKind;
using game::ItemKinds;

// A template, so that it accepts whatever container each store's Counters() returns.
template <class Counters>
void expectCountersFollowTheTable(const Counters& counters, game::ItemStore store) {
    std::set<ItemId> counted;
    for (const auto& c : counters) {
        // A counter without an item id has no row to be compared with.
        if (!c.id) continue;
        const ItemKind& item = ItemKinds::Of(*c.id);
        EXPECT_EQ(item.store, store) << item.name;
        EXPECT_EQ(c.field, item.counter) << item.name;
        EXPECT_EQ(c.saveKey, item.saveKey) << item.name;
        EXPECT_EQ(c.XmlElement(), item.XmlElement()) << item.name;
        EXPECT_EQ(c.inFill, item.inFill) << item.name;
        // insert() reports false for an id already in the set, which exposes a second counter for
        // one item.
        EXPECT_TRUE(counted.insert(*c.id).second) << item.name << " counted twice";
    }
    // The way back: a row of this store without a counter would go unnoticed in the loop above.
    for (const ItemKind& item : ItemKinds::All()) {
        if (item.store != store) continue;
        EXPECT_EQ(counted.count(item.id), 1U) << item.name << " has no counter";
    }
}

// The stores count each of their items once, as the item's row says.
TEST(ItemTable, EachStoreCountsItsItemsAsTheirRowsSay) {
    expectCountersFollowTheTable(game::CropManager::Counters(), game::ItemStore::Silo);
    expectCountersFollowTheTable(game::BreedManager::Counters(), game::ItemStore::Barn);
}

// The order board, the experience of a harvest and the action panel's locks read the same rows.
TEST(ItemTable, TheBoardTheHarvestAndThePanelReadTheRows) {
    const auto& goods = game::OrderGoods::All();
    ASSERT_EQ(goods.size(), 35U);
    EXPECT_EQ(goods.front().item, "Wheat");
    // The fixed index also pins the order of the goods, not just their number.
    EXPECT_EQ(goods[26].item, "Popcorn 1");
    EXPECT_EQ(goods[26].gold, 20);
    EXPECT_EQ(goods[26].experience, 50);
    EXPECT_EQ(goods.back().item, "Fish");
    EXPECT_EQ(goods.back().label, "lbfish");
    for (const auto& good : goods)
        EXPECT_EQ(ItemKinds::Of(good.id).name, good.item);

    EXPECT_EQ(game::GameManager::ExperienceOf("Lavender"), 100);
    EXPECT_EQ(game::GameManager::ExperienceOf("AppleTree"), 0);

    std::set<std::string> locked;
    for (const auto& u : game::UiPlant::Unlocks())
        locked.insert(std::string(ItemKinds::NameOf(u.item)));
    std::set<std::string> fields;
    for (const ItemKind& item : ItemKinds::All()) {
        if (!item.panelField.empty()) fields.insert(std::string(item.name));
    }
    // Equal sets mean that each row with a panel field has a lock and each lock has such a row.
    EXPECT_EQ(fields, locked);
}

}  // namespace

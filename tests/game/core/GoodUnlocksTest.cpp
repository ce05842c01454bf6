#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/catalogue/GoodUnlocks.hpp"
#include "game/catalogue/ItemKinds.hpp"

namespace {

using game::GoodUnlocks;
using game::ItemId;

// The first level at which a good can be made is the latest of what making it needs: the seed's
// menu entry, the tree, the animal with its pen and ground, the machine with the recipe's entry.
TEST(GoodUnlocks, AGoodUnlocksWithTheLastThingItsMakingNeeds) {
    struct Case {
        ItemId item;
        int32_t level;
    };
    const Case cases[] = {
        {ItemId::Wheat, 0},   {ItemId::Corn, 2},       {ItemId::Lavender, 21}, {ItemId::Apple, 15},
        {ItemId::Egg, 2},     {ItemId::Milk, 7},       {ItemId::Fish, 10},     {ItemId::ChickenFeed, 2},
        {ItemId::CowFeed, 7}, {ItemId::Bread, 5},      {ItemId::Cheese, 11},   {ItemId::Sweater, 31},
        {ItemId::Saw, 0},     {ItemId::SmallPlank, 0},
    };
    for (const Case& c : cases) {
        const std::string name(game::ItemKinds::NameOf(c.item));
        EXPECT_EQ(GoodUnlocks::LevelOf(c.item), c.level) << name;
        if (c.level > 0) {
            EXPECT_TRUE(GoodUnlocks::LockedAt(c.item, c.level - 1)) << name;
        }
        EXPECT_FALSE(GoodUnlocks::LockedAt(c.item, c.level)) << name;
    }
}

}  // namespace

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/catalogue/ConstGame.hpp"
#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/catalogue/KindTable.hpp"
#include "game/catalogue/ShopOffer.hpp"

namespace game {

// A fruit tree: how long its fruit grows, the fruit (the silo counter of that item takes it), how many
// fruits one picking gives, what finishing it now costs and what the shop asks. The tree buttons of
// the shop and the trees' pool follow the rows' order.
struct FruitTreeKind {
    std::string_view tree;
    // The tree as the player reads it.
    DisplayText display;
    int32_t growthMinutes;
    ItemId fruit;
    int32_t fruitsPerPick;
    int32_t finishPrice;
    ShopOffer offer;
};

class FruitTreeKinds {
  public:
    using C = ConstGame;
    using I = ItemId;
    // The trees' pool holds this many of each kind.
    static constexpr size_t kInPool = 4;

    static constexpr std::array<FruitTreeKind, 5> kAll{{
        {C::TAO, {"kind_apple_tree", "Apple Tree"}, 900, I::Apple, 5, 3, {160, 15}},
        {C::PHUC_BON, {"kind_raspberry_tree", "Raspberry Tree"}, 1200, I::Raspberry, 5, 3, {220, 18}},
        {C::MAM_XOI, {"kind_blackberry_tree", "Blackberry Tree"}, 1440, I::Blackberry, 5, 3, {530, 22}},
        {C::CA_CAO, {"kind_cocoa_tree", "Cocoa Tree"}, 2160, I::Cocoa, 5, 3, {550, 27}},
        {C::CA_FE, {"kind_coffee_tree", "Coffee Tree"}, 4320, I::Coffee, 5, 3, {775, 31}},
    }};

    [[nodiscard]] static constexpr std::span<const FruitTreeKind> All() { return kAll; }
    [[nodiscard]] static constexpr const FruitTreeKind* Find(std::string_view tree) {
        return KindTable::Find(All(), &FruitTreeKind::tree, tree);
    }
};

static_assert(KindTable::Unique(FruitTreeKinds::All(), &FruitTreeKind::tree));

}  // namespace game

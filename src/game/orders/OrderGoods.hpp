#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/catalogue/ItemKinds.hpp"

namespace game {

class BreedManager;
class CropManager;

// The 35 goods the order board sells, in the order of its tiles: their items, stock labels and what a
// unit pays, as the item table gives them.
class OrderGoods {
  public:
    struct Good {
        ItemId id;
        std::string_view item;
        std::string_view label;
        int32_t gold;
        int32_t experience;
    };
    static constexpr size_t kCount = ItemKinds::kSold;

    static const std::array<Good, kCount>& All();
    [[nodiscard]] static const Good* Find(std::string_view item);
    [[nodiscard]] static const Good* Find(ItemId item);
    // The store counter the good is taken from and put back into; nullptr for what the board does not
    // sell.
    [[nodiscard]] static int32_t* Counter(std::string_view item, CropManager& crop, BreedManager& breed);
    [[nodiscard]] static int32_t* Counter(ItemId item, CropManager& crop, BreedManager& breed);
};

}  // namespace game

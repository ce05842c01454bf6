#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

class BreedManager;
class CropManager;

// The 35 goods the order board sells: their item names, stock labels and what a unit pays.
class OrderGoods {
  public:
    struct Good {
        std::string_view item;
        std::string_view label;
        int32_t gold;
        int32_t experience;
    };
    static constexpr size_t kCount = 35;

    static const std::array<Good, kCount>& All();
    [[nodiscard]] static const Good* Find(std::string_view item);
    // The store counter the good is taken from and put back into.
    [[nodiscard]] static int32_t* Counter(std::string_view item, CropManager& crop, BreedManager& breed);
};

}  // namespace game

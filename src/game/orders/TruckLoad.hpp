#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The goods a sent order put on the truck, as the truck's record keeps them ("Wheat:10;Egg:3"), so the
// farm book knows what the payment was for even when the game was closed in between.
class TruckLoad {
  public:
    struct Goods {
        std::string item;
        int32_t count = 0;
        bool operator==(const Goods&) const = default;
    };

    // Goods of no units, or of no name, are left out.
    [[nodiscard]] static std::string Text(const std::vector<Goods>& goods);
    // Nothing for a text that is not a load of goods the order board sells.
    [[nodiscard]] static std::vector<Goods> Parse(std::string_view text);
    // A load the truck can carry: empty, or goods the order board sells, each of 1 to 10 units.
    [[nodiscard]] static bool Reads(std::string_view text);

    static constexpr int32_t kMostUnits = 10;
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/ShopCatalogue.hpp"

namespace game {

class BreedManager;
class BuyItemManager;
class Car;
class CropManager;
class GameManager;

// What each level gives: gold, rubies, goods, tools, upgrade items and the right to own more pens,
// animals and machines, with the five lines the reward board shows.
class LevelRewards {
  public:
    struct Stores {
        GameManager* game;
        CropManager* crop;
        BreedManager* breed;
        BuyItemManager* buy;
        Car* car;
    };
    using Lines = std::array<std::string, 5>;

    // Whether the level has a reward row (1 to 20 and 26).
    [[nodiscard]] static bool HasRow(int32_t level);
    // Gives the level's reward and returns its lines; a level without a row gives nothing.
    static Lines Apply(int32_t level, const Stores& stores);
    // The first level after `level` whose reward lets the player own more of a kind; 0 for none.
    [[nodiscard]] static int32_t NextRaise(ShopLimit limit, int32_t level);
    // Which of the level's lines only let the player own more of a kind ("Mil: 1": one feed mill may be
    // built), rather than giving something; in the lines' order.
    using Rights = std::array<bool, 5>;
    [[nodiscard]] static Rights RightsOf(int32_t level);
    // The kinds the shop sells from this level on that it could not sell before it: their cards
    // unlock now, or the level lets the player own more of them; in the shop's order. A kind the level
    // hands over outright (the first plots) is no news of the shop.
    [[nodiscard]] static std::vector<std::string_view> NewInShop(int32_t level);
};

}  // namespace game

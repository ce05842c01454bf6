#pragma once

#include <array>
#include <cstdint>
#include <string>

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
};

}  // namespace game

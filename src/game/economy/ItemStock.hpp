#pragma once

#include <cstdint>

#include "game/catalogue/ItemId.hpp"

namespace game {

class BreedManager;
class CropManager;

// The counter of an item in the store the item table puts it in.
class ItemStock {
  public:
    // The counter, or nullptr without that store.
    [[nodiscard]] static int32_t* Of(ItemId item, CropManager* crop, BreedManager* breed);
};

}  // namespace game

/*
 * Finds an item's counter in the silo or, for any other store, the barn; null when that manager is
 * null.
 */
#include "game/economy/ItemStock.hpp"

#include "game/catalogue/ItemKinds.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"

namespace game {

int32_t* ItemStock::Of(ItemId item, CropManager* crop, BreedManager* breed) {
    if (ItemKinds::Of(item).store == ItemStore::Silo) return crop != nullptr ? crop->Count(item) : nullptr;
    return breed != nullptr ? breed->Count(item) : nullptr;
}

}  // namespace game

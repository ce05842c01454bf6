/*
 * Looks up the four managers afresh on each call; Load::start does so before Restore, whose steps
 * skip a null manager.
 */
#include "game/persistence/FarmPools.hpp"

#include "game/core/BreedManager.hpp"
#include "game/core/CropManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {

void FarmPools::TakeManagers() {
    game = GameManager::Instance();
    breed = BreedManager::Instance();
    crop = CropManager::Instance();
    buy = BuyItemManager::Instance();
}

}  // namespace game

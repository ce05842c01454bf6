/*
 * Copies the four singleton pointers as they are at the call; a manager replaced later is not
 * followed until it is called again.
 */
#include "game/persistence/FarmManagers.hpp"

#include "game/economy/BreedManager.hpp"
#include "game/economy/CropManager.hpp"
#include "game/economy/GameManager.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {

void FarmManagers::TakeManagers() {
    game = GameManager::Instance();
    breed = BreedManager::Instance();
    crop = CropManager::Instance();
    buy = BuyItemManager::Instance();
}

}  // namespace game

#include "game/shop/BuyItemManager.hpp"

#include "game/core/BreedManager.hpp"
#include "game/core/CropManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/GameScene.hpp"

namespace game {

void BuyItemManager::start() {
    game = GameManager::Instance();
    crop = CropManager::Instance();
    breed = BreedManager::Instance();
    gameScene = GameScene::Instance();
}

void BuyItemManager::ShowPanelBuyGold() {
    if (gameScene != nullptr) gameScene->ShowBuyGold();
}

void BuyItemManager::ShowPanelBuyRuby() {
    if (gameScene != nullptr) gameScene->ShowBuyRuby();
}

}  // namespace game

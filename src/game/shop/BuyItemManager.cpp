#include "game/shop/BuyItemManager.hpp"

#include "game/core/BreedManager.hpp"
#include "game/core/CropManager.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/GameScene.hpp"
#include "game/orders/PopupBuyFoodTree.hpp"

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

void BuyItemManager::SelectFood(const std::string& foodN1, int32_t number1, const std::string& foodN2, int32_t number2) {
    if (PopupBuyFoodTree* popup = PopupBuyFoodTree::Instance()) popup->SelectFood(foodN1, number1, foodN2, number2);
}

}  // namespace game

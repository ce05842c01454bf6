#include "game/shop/BuyItemManager.hpp"

#include <type_traits>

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

namespace {

// The array of a group, owned or allowed, from a manager or a read-only one.
template <class Manager>
auto arrayOf(Manager& b, ShopGroup group, bool owned) {
    using Value = std::conditional_t<std::is_const_v<Manager>, const int32_t, int32_t>;
    switch (group) {
        case ShopGroup::Pens:
            return owned ? std::span<Value>(b.arrayNumberShopChuong) : std::span<Value>(b.arrayMaxShopChuong);
        case ShopGroup::Animals:
            return owned ? std::span<Value>(b.arrayNumberShopAnimal) : std::span<Value>(b.arrayMaxShopAnimal);
        case ShopGroup::Machines:
            return owned ? std::span<Value>(b.arrayNumberShopMayMoc) : std::span<Value>(b.arrayMaxShopMayMoc);
        case ShopGroup::None:
            break;
    }
    return std::span<Value>();
}

}  // namespace

std::span<int32_t> BuyItemManager::Values(const Array& array) {
    return arrayOf(*this, array.group, array.owned);
}

std::span<const int32_t> BuyItemManager::Values(const Array& array) const {
    return arrayOf(*this, array.group, array.owned);
}

int32_t& BuyItemManager::Max(ShopLimit limit) {
    return arrayOf(*this, limit.group, false)[static_cast<size_t>(limit.index)];
}

int32_t& BuyItemManager::Number(ShopLimit limit) {
    return arrayOf(*this, limit.group, true)[static_cast<size_t>(limit.index)];
}

void BuyItemManager::ShowPanelBuyGold() {
    if (gameScene != nullptr) gameScene->ShowBuyGold();
}

void BuyItemManager::ShowPanelBuyRuby() {
    if (gameScene != nullptr) gameScene->ShowBuyRuby();
}

void BuyItemManager::SelectFood(const std::string& foodN1, int32_t number1, const std::string& foodN2,
                                int32_t number2) {
    if (PopupBuyFoodTree* popup = PopupBuyFoodTree::Instance())
        popup->SelectFood(foodN1, number1, foodN2, number2);
}

}  // namespace game

#include "game/inspect/EconomyState.hpp"

#include "engine/Engine.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/orders/Car.hpp"
#include "game/orders/PopupOrDer.hpp"
#include "game/orders/PopupReward.hpp"
#include "game/core/GameScene.hpp"
#include "game/persistence/DataManager.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;

void writeCar(Json& s) {
    const Car* car = Car::Instance();
    if (car == nullptr) return;
    const engine::Vec3 p = car->transform().localPosition();
    s = {{"state", car->state}, {"goldVend", car->goldVend}, {"experience", car->experience}, {"isMove", car->isMove},
         {"x", p.x},         {"y", p.y},                 {"sprite", car->SpriteIndex()}};
}

void writeOrder(Json& s) {
    const GameScene* scene = GameScene::Instance();
    const PopupOrDer* order = scene != nullptr ? scene->popupOrder.get() : nullptr;
    if (order == nullptr) return;
    s = {{"nameFood", order->nameFood},
         {"numberFood", order->numberFood},
         {"totalNumberVend", order->totalNumberVend},
         {"totalGold", order->totalGold},
         {"totalExpenvice", order->totalExpenvice},
         {"txtState", order->StateText()},
         {"sendEnabled", order->SendEnabled()}};
}

void writeReward(Json& s) {
    const GameScene* scene = GameScene::Instance();
    const PopupReward* reward = scene != nullptr ? scene->popupReward.get() : nullptr;
    if (reward == nullptr) return;
    s = {{"isShowReward", PopupReward::isShowReward}, {"lines", reward->Lines()}};
}

void writeShop(Json& s) {
    const BuyItemManager* buy = BuyItemManager::Instance();
    if (buy == nullptr) return;
    s = {{"arrayMaxShopChuong", buy->arrayMaxShopChuong},     {"arrayMaxShopAnimal", buy->arrayMaxShopAnimal},
         {"arrayMaxShopMayMoc", buy->arrayMaxShopMayMoc},     {"arrayNumberShopChuong", buy->arrayNumberShopChuong},
         {"arrayNumberShopAnimal", buy->arrayNumberShopAnimal}, {"arrayNumberShopMayMoc", buy->arrayNumberShopMayMoc}};
}

}  // namespace

void EconomyState::Install(engine::Engine& engine, engine::Inspection& inspection) {
    inspection.addSection("car", writeCar);
    inspection.addSection("order", writeOrder);
    inspection.addSection("reward", writeReward);
    inspection.addSection("shop", writeShop);
    inspection.addSection("events", [&engine](Json& s) {
        s = Json::object();
        for (std::string_view key : DataManager::kKeys) s[std::string(key)] = engine.store().getInt(key);
    });
}

}  // namespace game

/*
 * Fills the dump sections about selling and rewards, each from its live object at the moment the
 * writer runs. The order and reward boards are reached through GameScene's fields and the truck
 * and shop through their own singletons; where one is absent, its section is left untouched. The
 * events come straight from the key-value store.
 */
#include "game/inspect/EconomyState.hpp"

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/farm/UiControl.hpp"
#include "game/orders/Car.hpp"
#include "game/orders/TruckRecord.hpp"
#include "game/popups/PopupOrDer.hpp"
#include "game/popups/PopupReward.hpp"
#include "game/records/DataManager.hpp"
#include "game/screens/GameScene.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;

void writeCar(Json& s) {
    const Car* car = Car::Instance();
    if (car == nullptr) return;
    const engine::Vec3 p = car->transform().localPosition();
    s = {{"isMove", car->isMove}, {"x", p.x}, {"y", p.y}, {"sprite", car->SpriteIndex()}};
    // Dump adds the truck's saved fields to the same object, so it must follow the assignment
    // above, which would wipe them out.
    RecordTable::Dump(*car, TruckRecord::kFields, s);
}

void writeOrder(Json& s) {
    const GameScene* scene = GameScene::Instance();
    // The field holds a general dialog, so the cast is needed to reach the order's values; no
    // scene, an empty field and another class all end in nullptr.
    const auto* order = scene != nullptr ? dynamic_cast<const PopupOrDer*>(scene->popupOrder.get()) : nullptr;
    if (order == nullptr) return;
    s = {{"nameFood", order->nameFood},
         {"numberFood", order->numberFood},
         {"totalNumberVend", order->totalNumberVend},
         {"totalGold", order->totalGold},
         {"totalExpenvice", order->totalExpenvice},
         {"txtState", order->StateText()},
         {"sendEnabled", order->SendEnabled()},
         {"locked", order->LockedGoods()}};
}

void writeReward(Json& s) {
    const GameScene* scene = GameScene::Instance();
    const auto* reward =
        scene != nullptr ? dynamic_cast<const PopupReward*>(scene->popupReward.get()) : nullptr;
    if (reward == nullptr) return;
    // The flag is a static of UiControl, readable without an instance, yet it is written only when
    // the reward board exists.
    s = {{"isShowReward", UiControl::isShowReward}, {"lines", reward->Lines()}};
}

void writeShop(Json& s) {
    const BuyItemManager* buy = BuyItemManager::Instance();
    if (buy == nullptr) return;
    s = Json::object();
    for (const BuyItemManager::Array& a : BuyItemManager::kArrays) {
        // The loop follows the kArrays table, so an array added there appears in the dump under
        // its field name, at its own length.
        const auto values = buy->Values(a);
        s[std::string(a.field)] = std::vector<int32_t>(values.begin(), values.end());
    }
}

}  // namespace

void EconomyState::Install(engine::Engine& engine, engine::Inspection& inspection) {
    inspection.addSection("car", writeCar);
    inspection.addSection("order", writeOrder);
    inspection.addSection("reward", writeReward);
    inspection.addSection("shop", writeShop);
    // DataManager supplies only the list of keys; the values are read from the store on each dump.
    // The engine is captured by reference and must outlive the section.
    inspection.addSection("events", [&engine](Json& s) {
        s = Json::object();
        for (std::string_view key : DataManager::kKeys)
            s[std::string(key)] = engine.store().getInt(key);
    });
}

}  // namespace game

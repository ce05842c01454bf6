/*
 * Describes the shop for the state dump from three independent sources: the popup held by the farm
 * scene, the copy being carried and the object being moved. Each is looked up when the section is
 * written, and the absence of one does not stop the others.
 */
#include "game/inspect/ShopState.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/inspect/Inspection.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/catalogue/ShopCatalogue.hpp"
#include "game/popups/PopupShop.hpp"
#include "game/screens/GameScene.hpp"
#include "game/shop/CarriedCopy.hpp"
#include "game/shop/Move.hpp"

namespace game {
namespace {

using Json = engine::Inspection::Json;

// Indexed by the numeric value of the tab enum, so the order here must follow that enum and a new
// tab needs its name added.
constexpr const char* kTabNames[] = {"Chuong", "Animal", "Machine", "Tree", "TrangTri"};

const PopupShop* shopOf() {
    const GameScene* scene = GameScene::Instance();
    return scene != nullptr ? dynamic_cast<const PopupShop*>(scene->popupShop.get()) : nullptr;
}

Json entries(const PopupShop& shop) {
    Json all = Json::object();
    for (const ShopEntry& entry : ShopCatalogue::All()) {
        const engine::GameObject* button = shop.ButtonOf(entry.kind);
        // A catalogue entry without a button is left out, so a missing key means no button, not a
        // locked or sold-out one.
        if (button == nullptr) continue;
        all[std::string(entry.kind)] = {{"tab", kTabNames[static_cast<int>(entry.tab)]},
                                        {"price", entry.offer.price},
                                        {"txtNumber", PopupShop::NumberText(*button)},
                                        {"locked", PopupShop::Locked(*button)},
                                        {"soldOut", PopupShop::SoldOutShown(*button)}};
    }
    return all;
}

Json carried() {
    const CarriedCopy* copy = CarriedCopy::Current();
    // The key is still written, as null, when nothing is being carried; moving() does the same.
    if (copy == nullptr) return nullptr;
    const engine::Vec2 at = copy->OnFarm();
    return {{"name", copy->objectName()}, {"x", at.x}, {"y", at.y}, {"blocked", copy->Blocked()}};
}

// The moved object as a script names it ("decoration:3"), where it is now and whether it overlaps.
Json moving() {
    const Move* move = Move::Current();
    if (move == nullptr) return nullptr;
    const engine::GameObject& object = move->gameObject();
    const PoolTable::Row* row = PoolTable::OfKind(object.name());
    // The number is the object's place among its siblings, so it holds only while that order
    // stands. An object outside the pool table goes by its plain name.
    const std::string target = row != nullptr
                                   ? std::string(row->target) + ":" + std::to_string(object.siblingIndex())
                                   : object.name();
    const engine::Vec3 at = object.transform().localPosition();
    return {{"target", target}, {"x", at.x}, {"y", at.y}, {"check", move->check}};
}

}  // namespace

void ShopState::Install(engine::Inspection& inspection) {
    inspection.addSection("shop", [](Json& s) {
        // An object already in the section keeps its other keys; anything else is replaced, so
        // that the keys below can be set.
        if (!s.is_object()) s = Json::object();
        if (const PopupShop* shop = shopOf()) {
            s["shop_select"] = kTabNames[static_cast<int>(shop->shop_select)];
            s["entries"] = entries(*shop);
        }
        s["carried"] = carried();
        s["moving"] = moving();
    });
}

}  // namespace game

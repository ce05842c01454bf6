#include "game/shop/MoveRemainShopOut.hpp"

#include "engine/Engine.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {

bool MoveRemainShopOut::Blocked() const {
    const engine::ContactArea* area = Area();
    return area != nullptr && !engine().physics().overlapAreaAll(*area).empty();
}

bool MoveRemainShopOut::Drop() {
    // Worked out where the finger lifts, whatever touched the copy on its way.
    isCollision = Blocked();
    return !isCollision && CloneObject();
}

bool MoveRemainShopOut::CloneObject() {
    if (buy == nullptr) return false;
    engine::GameObject* twin = buy->HiddenTwin(objectName());
    if (twin == nullptr || !buy->Pay(objectName())) return false;
    const engine::Vec2 at = OnFarm();
    twin->transform().setLocalPosition({at.x, at.y, twin->transform().localPosition().z});
    twin->setActive(true);
    FarmLayout::Resort(*twin);
    Celebrate(*twin);
    return true;
}

}  // namespace game

#include "game/shop/MoveRemainShopOut.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/catalogue/FarmLayout.hpp"
#include "game/common/Helper.hpp"
#include "game/shop/BuyItemManager.hpp"

namespace game {

bool MoveRemainShopOut::Blocked() const {
    const engine::ContactArea* area = Area();
    // Without an area there is nothing to test, so the copy counts as unblocked.
    return area != nullptr && !engine().physics().overlapAreaAll(*area).empty();
}

std::string MoveRemainShopOut::InTheWay() const {
    const engine::ContactArea* area = Area();
    if (area == nullptr) return {};
    // Of all it touches, what stands nearest the copy's middle is what the player sees in the way.
    const engine::Vec2 at = area->worldBounds().center();
    const engine::GameObject* nearest = nullptr;
    float best = 0.0F;
    for (const engine::ContactArea* other : engine().physics().overlapAreaAll(*area)) {
        const float d = engine::Vec2::distance(other->worldBounds().center(), at);
        if (nearest != nullptr && d >= best) continue;
        nearest = &other->gameObject();
        best = d;
    }
    // A part of something (an animal in its pen) stands for the whole.
    while (nearest != nullptr && nearest->parent() != nullptr &&
           nearest->parent()->getComponent<engine::ContactArea>() != nullptr)
        nearest = nearest->parent();
    return nearest != nullptr ? Helper::NameOf(nearest->name()) : std::string();
}

void MoveRemainShopOut::Refused() const {
    const std::string thing = isCollision ? InTheWay() : std::string();
    Notice(thing.empty() ? Helper::GetText("shop_no_room")
                         : Helper::Format("shop_in_the_way", {{"thing", thing}}));
}

bool MoveRemainShopOut::Drop() {
    // Worked out where the finger lifts, whatever touched the copy on its way.
    isCollision = Blocked();
    return !isCollision && CloneObject();
}

bool MoveRemainShopOut::CloneObject() {
    if (buy == nullptr) return false;
    engine::GameObject* twin = buy->HiddenTwin(objectName());
    // The twin is found before paying, so nothing is charged when none is left.
    if (twin == nullptr || !buy->Pay(objectName())) return false;
    const engine::Vec2 at = OnFarm();
    twin->transform().setLocalPosition({at.x, at.y, twin->transform().localPosition().z});
    twin->setActive(true);
    FarmLayout::Resort(*twin);
    Celebrate(*twin);
    return true;
}

}  // namespace game

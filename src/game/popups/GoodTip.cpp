#include "game/popups/GoodTip.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/common/Helper.hpp"

namespace game {
namespace {

constexpr engine::Color kLocked = engine::Color::rgb(180, 40, 30);
constexpr engine::Color kWorth = engine::Color::rgb(52, 110, 36);

// What one unit of the good pays in an order; "" for what the order board does not take.
std::string worthOf(const ItemKind& good) {
    if (!good.sold()) return {};
    return Helper::Format("good_worth",
                          {{"gold", std::to_string(good.gold)}, {"xp", std::to_string(good.experience)}});
}

}  // namespace

void GoodTip::Show(ItemId item, const engine::GameObject& place, int32_t unlocksAt) {
    engine::GameObject* shown = bubble.get();
    if (shown == nullptr) return;
    const ItemKind& good = ItemKinds::Of(item);
    if (engine::Text* t = name.get()) t->text = Helper::GetText(good.display);
    const bool locked = unlocksAt > 0;
    const std::string line =
        locked ? Helper::Format("shop_unlocks_at", {{"level", std::to_string(unlocksAt)}}) : worthOf(good);
    if (engine::Text* t = worth.get()) {
        t->text = line;
        t->color = locked ? kLocked : kWorth;
    }
    StandName(line.empty());
    Place(place);
    shown->setActive(true);
}

void GoodTip::StandName(bool alone) {
    engine::Text* t = name.get();
    auto* box = t != nullptr ? t->gameObject().getComponent<engine::RectTransform>() : nullptr;
    const engine::GameObject* face = t != nullptr ? t->gameObject().parent() : nullptr;
    const auto* around = face != nullptr ? face->getComponent<engine::RectTransform>() : nullptr;
    if (box == nullptr || around == nullptr) return;
    // The name stands at the top edge over its line, or in the middle of a bubble without one.
    box->anchoredPosition.y = alone ? -(around->sizeDelta.y - box->sizeDelta.y) * 0.5F : -kGap;
}

void GoodTip::Hide() {
    if (engine::GameObject* shown = bubble.get()) shown->setActive(false);
}

bool GoodTip::Shows() const {
    const engine::GameObject* shown = bubble.get();
    return shown != nullptr && shown->activeSelf();
}

void GoodTip::Place(const engine::GameObject& place) {
    auto* box = bubble->getComponent<engine::RectTransform>();
    const auto* tile = place.getComponent<engine::RectTransform>();
    const auto* shelf = gameObject().getComponent<engine::RectTransform>();
    if (box == nullptr || tile == nullptr || shelf == nullptr) return;
    // The tile and the bubble share the tile's anchor in the shelf, whose edges are found from it.
    const engine::Vec2 anchor = tile->anchorMin;
    const engine::Vec2 size = tile->sizeDelta;
    const float middle = tile->anchoredPosition.x + (0.5F - tile->pivot.x) * size.x;
    const float top = tile->anchoredPosition.y + (1.0F - tile->pivot.y) * size.y;
    const float shelfLeft = -anchor.x * shelf->sizeDelta.x;
    const float shelfRight = shelfLeft + shelf->sizeDelta.x;
    const float shelfTop = (1.0F - anchor.y) * shelf->sizeDelta.y;
    const engine::Vec2 own = box->sizeDelta;
    const bool above = top + kGap + own.y <= shelfTop;
    box->anchorMin = anchor;
    box->anchorMax = anchor;
    box->pivot = {0.5F, above ? 0.0F : 1.0F};
    // A shelf narrower than the bubble holds it from its left edge.
    const float lowest = shelfLeft + own.x * 0.5F;
    const float x = std::clamp(middle, lowest, std::max(lowest, shelfRight - own.x * 0.5F));
    box->anchoredPosition = {x, above ? top + kGap : top - size.y - kGap};
}

}  // namespace game

/*
 * Passes pointer events on a tile to its GoodTip: exit hides the bubble, press shows it when both
 * references still hold.
 */
#include "game/popups/GoodTile.hpp"

#include "engine/core/GameObject.hpp"
#include "game/popups/GoodTip.hpp"

namespace game {

void GoodTile::onPointerExit(const engine::PointerEvent& /*e*/) {
    if (GoodTip* t = tip.get()) t->Hide();
}

void GoodTile::onPointerClick(const engine::PointerEvent& /*e*/) {
    GoodTip* t = tip.get();
    engine::GameObject* p = place.get();
    if (t != nullptr && p != nullptr) t->Show(item, *p);
}

}  // namespace game

/*
 * Passes the button's pointer events on to its board, taking the button's parent object as the
 * tile; without a board, nothing happens.
 */
#include "game/popups/Vend.hpp"

#include "engine/core/GameObject.hpp"
#include "game/popups/GoodTip.hpp"
#include "game/popups/PopupOrDer.hpp"

namespace game {

void Vend::OnClick() {
    const engine::GameObject* tile = gameObject().parent();
    if (board == nullptr || tile == nullptr) return;
    board->ShowGood(*tile);
    // Cleared before Check runs, so that call finds isDelete false whatever it was before.
    board->isDelete = false;
    board->Check(tile->name(), -1);
}

void Vend::onPointerEnter(const engine::PointerEvent& /*e*/) {
    const engine::GameObject* tile = gameObject().parent();
    if (board != nullptr && tile != nullptr) board->ShowGood(*tile);
}

void Vend::onPointerExit(const engine::PointerEvent& /*e*/) {
    if (GoodTip* tip = board != nullptr ? board->tip.get() : nullptr) tip->Hide();
}

}  // namespace game

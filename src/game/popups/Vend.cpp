#include "game/popups/Vend.hpp"

#include "engine/core/GameObject.hpp"
#include "game/popups/PopupOrDer.hpp"

namespace game {

void Vend::OnClick() {
    const engine::GameObject* tile = gameObject().parent();
    if (board == nullptr || tile == nullptr) return;
    board->ShowGood(*tile);
    board->isDelete = false;
    board->Check(tile->name(), -1);
}

}  // namespace game

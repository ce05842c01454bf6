/*
 * Alternates between raising an object among its siblings and returning it to its saved local
 * position.
 */
#include "game/shop/MoveItem.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void MoveItem::start() {
    mStart = transform().localPosition();
}

void MoveItem::OnPress() {
    ++pressed;
    if (pressed == 1) {
        // Drawn last among its siblings: over them.
        if (engine::GameObject* parent = gameObject().parent())
            gameObject().setSiblingIndex(parent->childCount() - 1);
        return;
    }
    pressed = 0;
    // Only the position is restored; the sibling order stays.
    transform().setLocalPosition(mStart);
}

}  // namespace game

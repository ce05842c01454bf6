/*
 * Adds 0.02 per update while the farm is not busy, so the first child shows after about 75 such
 * updates and the others about five apart.
 */
#include "game/shop/MoveFlash.hpp"

#include "engine/core/GameObject.hpp"
#include "game/farm/TouchGuard.hpp"

namespace game {

void MoveFlash::update() {
    if (!TouchGuard::Busy()) count += kStep;
    for (size_t i = 0; i < kShowAt.size(); ++i) {
        engine::GameObject* child = gameObject().child(i);
        if (child != nullptr && count > kShowAt[i] && !child->activeSelf()) child->setActive(true);
    }
}

}  // namespace game

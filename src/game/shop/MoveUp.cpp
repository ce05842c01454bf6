/*
 * Raises its object by speed times frame time, so the pace ignores the frame rate.
 */
#include "game/shop/MoveUp.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Transform.hpp"

namespace game {

void MoveUp::update() {
    engine::Vec3 p = transform().localPosition();
    p.y += kSpeed * engine().time().deltaTime();
    transform().setLocalPosition(p);
}

}  // namespace game

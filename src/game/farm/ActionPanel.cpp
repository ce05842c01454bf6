/*
 * Works out the world-space box a farm object's sprite covers, or a unit square centred on the
 * object when it has no sprite.
 */
#include "game/farm/ActionPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

engine::Rect ActionPanel::Around(const engine::GameObject& object) {
    const engine::Transform& t = object.transform();
    const auto* picture = object.getComponent<engine::SpriteRenderer>();
    if (picture == nullptr) {
        const engine::Vec2 at = t.position().xy();
        return {at.x - 0.5F, at.y - 0.5F, 1.0F, 1.0F};
    }
    // The pivot is a fraction of the size: size 2 by 4 with pivot (0.5, 0) gives local corners
    // (-1, 0) and (1, 4).
    const engine::Vec2 lo{-picture->pivot.x * picture->size.x, -picture->pivot.y * picture->size.y};
    return engine::Rect::fromCorners(t.transformPoint(lo), t.transformPoint(lo + picture->size));
}

}  // namespace game

/*
 * Adds Move to each child of a pool other than the obstacles, and the bounce to decorations, whose
 * picture and touch area must already be there to be resized.
 */
#include "game/scenes/PlacementBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/shop/Move.hpp"
#include "game/shop/ScaleTo.hpp"
#include "game/shop/Shop.hpp"

namespace game {
namespace {

// A decoration rests at the size its bounce settles at, and looks as large as before.
void restAtBounce(engine::GameObject& decoration) {
    // Scale and size cancel out. If k were 0.8, a width of 2 would become 2.5 and show as 2.5 *
    // 0.8 = 2.
    constexpr float k = ScaleTo::kRest;
    decoration.transform().setLocalScale({k, k, 1.0F});
    if (auto* r = decoration.getComponent<engine::SpriteRenderer>()) r->size = r->size * (1.0F / k);
    if (auto* a = decoration.getComponent<engine::ContactArea>()) a->size = a->size * (1.0F / k);
    decoration.addComponent<ScaleTo>();
}

}  // namespace

void PlacementBuilder::Build(engine::GameObject& pool, PoolTable::Id id) {
    if (id == PoolTable::Id::Obstacles) return;
    for (engine::GameObject* child : pool.children()) {
        child->addComponent<Move>();
        if (id == PoolTable::Id::Decorations) restAtBounce(*child);
    }
}

void PlacementBuilder::ShopBuilding(engine::GameObject& shop) {
    shop.addComponent<Shop>();
}

}  // namespace game

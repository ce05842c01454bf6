/*
 * On start the token turns its object's name into an item and uses that item's place in the
 * product order as the index into spriteFood. An unknown name or a list too short leaves the
 * template's picture.
 */
#include "game/farm/Food.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/farm/FarmItems.hpp"

namespace game {

void Food::start() {
    if (!spriteRender) spriteRender = gameObject().getComponent<engine::SpriteRenderer>();
    const auto product = ItemKinds::Named(objectName());
    const int i = product ? FarmItems::IndexOf(FarmItems::Products(), *product) : -1;
    engine::SpriteRenderer* renderer = spriteRender.get();
    if (renderer == nullptr || i < 0 || static_cast<size_t>(i) >= spriteFood.size()) return;
    renderer->sprite = spriteFood[static_cast<size_t>(i)];
}

}  // namespace game

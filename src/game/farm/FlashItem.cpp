/*
 * Creates both effects from templates at a given position and returns the new object, or null when
 * none was made.
 */
#include "game/farm/FlashItem.hpp"

#include "engine/Engine.hpp"
#include "engine/scene/TemplateRegistry.hpp"

namespace game {

engine::GameObject* FlashItem::FlashHavert(engine::Vec3 position, const std::string& name) {
    engine::GameObject* icon = engine().templates().instantiate(kHavert, position);
    // The icon carries the name of the item it shows.
    if (icon != nullptr) icon->setName(name);
    return icon;
}

engine::GameObject* FlashItem::FlashStar(engine::Vec3 position) {
    return engine().templates().instantiate(kStar, position);
}

}  // namespace game

#include "game/farm/ObjectHome.hpp"

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "engine/services/Saturating.hpp"
#include "game/catalogue/ItemKinds.hpp"
#include "game/catalogue/ObstacleKinds.hpp"
#include "game/common/BaseScene.hpp"
#include "game/economy/BreedManager.hpp"
#include "game/farm/ActionPanel.hpp"
#include "game/farm/GocCay.hpp"
#include "game/farm/Item.hpp"
#include "game/farm/ItemHavoc.hpp"
#include "game/farm/TouchGuard.hpp"

namespace game {

int32_t* ObjectHome::ToolCount(ItemId tool) const {
    return breed != nullptr ? breed->Count(tool) : nullptr;
}

void ObjectHome::onMouseDown() {
    press_.Pressed(engine());
}

void ObjectHome::onMouseUpAsButton() {
    if (press_.OverUi(engine()) || TouchGuard::Locked() || TouchGuard::Busy()) return;
    const ObstacleKind* kind = ObstacleKinds::Find(objectName());
    if (kind == nullptr || plan == nullptr) return;
    const int32_t* count = ToolCount(kind->tool);
    plan->ObjectHome(kind->tool, count != nullptr ? *count : 0, &gameObject(),
                     ActionPanel::Around(gameObject()));
}

void ObjectHome::onTriggerEnter(engine::ContactArea& other) {
    engine::GameObject& item = other.gameObject();
    // One dragged tool is one use: a tool that has already acted on an obstacle this frame (it goes
    // at the frame's end) acts on no other.
    if (item.getComponent<Item>() == nullptr || item.destroyRequested()) return;
    const auto tool = ItemKinds::Named(item.name());
    const ObstacleKind* target = tool ? ObstacleKinds::ClearedBy(*tool, objectName()) : nullptr;
    if (target == nullptr) return;
    int32_t* count = ToolCount(target->tool);
    if (Check(target->obstacle, count != nullptr ? *count : 0, target->effect) && count != nullptr)
        engine::sat::subFrom(*count, 1);
    // The drag ends at the first obstacle the tool reaches, whatever happened there.
    item.destroy();
}

bool ObjectHome::Check(std::string_view name, int32_t number, std::string_view nameHavoc) {
    if (objectName() != name) return false;
    const ObstacleKind* kind = ObstacleKinds::Find(name);
    if (kind == nullptr) return false;
    if (number <= 0) {
        // The popup offers the tool itself, as sowing offers a missing seed.
        if (gameScene != nullptr) gameScene->ShowBuyFoodTree(kind->tool, 1, std::nullopt, 0);
        return false;
    }
    Clear(nameHavoc);
    return true;
}

void ObjectHome::Clear(std::string_view nameHavoc) {
    const std::string path = std::string(ObstacleKinds::kEffectFolder) + std::string(nameHavoc);
    engine::GameObject* container = gameObject().parent();
    engine::GameObject* farm = container != nullptr ? container->parent() : nullptr;
    // The effect moves with the farm when the view is dragged.
    engine::GameObject* effect = engine().templates().instantiate(path, transform().position(), farm);
    const auto* picture = gameObject().getComponent<engine::SpriteRenderer>();
    ItemHavoc* havoc = effect != nullptr ? effect->getComponent<ItemHavoc>() : nullptr;
    if (havoc != nullptr && picture != nullptr)
        havoc->Play(picture->sprite, picture->size, picture->sortingOrder);
    LeaveLeftover();
    gameObject().setActive(false);
}

void ObjectHome::LeaveLeftover() {
    engine::GameObject* piece = leftover.get();
    engine::GameObject* outside = leftovers.get();
    if (piece != nullptr && outside != nullptr && piece->parent() == &gameObject()) {
        piece->setParent(outside, true);
        piece->setActive(true);
        if (auto* stay = piece->getComponent<GocCay>()) stay->Made();
    }
    // Anything else the obstacle held stays on the farm on its own.
    engine::GameObject* farm = outside != nullptr ? outside->parent() : nullptr;
    const std::vector<engine::GameObject*> rest(gameObject().children().begin(),
                                                gameObject().children().end());
    for (engine::GameObject* child : rest)
        child->setParent(farm, true);
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"
#include "game/catalogue/ItemId.hpp"
#include "game/farm/UiPress.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BreedManager;
class BaseScene;
struct ObstacleKind;
class ActionPanel;

// An obstacle, named after its kind: a tap opens the action panel's tool menu with the one tool that
// clears it and the barn's count of that tool; that tool dragged onto it, while the barn holds one,
// plays the clearing effect, leaves the obstacle's first child (its leftover piece) on the farm for a
// while, takes the tool from the barn and removes the obstacle for good.
class ObjectHome final : public engine::Component {
  public:
    static constexpr const char* kLeftovers = "Leftovers";

    ActionPanel* plan = nullptr;
    BreedManager* breed = nullptr;
    BaseScene* gameScene = nullptr;
    // Where the leftover pieces go when their obstacles are cleared: outside the obstacles' pool, whose
    // children the save addresses by index.
    engine::Ref<engine::GameObject> leftovers;
    // The leftover piece (the first child until the obstacle is cleared), or none.
    engine::Ref<engine::GameObject> leftover;

    // Clears this obstacle if it is of the kind `name` and the barn holds `number` of its tool;
    // true when it was cleared. With no tool in the barn the missing-items popup offers the tool.
    bool Check(std::string_view name, int32_t number, std::string_view nameHavoc);

    void onMouseDown() override;
    void onMouseUpAsButton() override;
    void onTriggerEnter(engine::ContactArea& other) override;

  private:
    void Clear(std::string_view nameHavoc);
    void LeaveLeftover();
    [[nodiscard]] int32_t* ToolCount(ItemId tool) const;

    UiPress press_;
};

}  // namespace game

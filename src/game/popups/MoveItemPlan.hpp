#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class UiControl;

// A menu entry of the action panel that is dragged out as an item: a press makes the dragged item,
// named after the entry; a click on the entry itself takes it back.
class MoveItemPlan final : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Item/Item";

    // The dragged item this entry made last.
    engine::Ref<engine::GameObject> go;
    UiControl* uiControl = nullptr;

    void OnPressUI(const std::string& name);
    void OnClickUI();
};

}  // namespace game

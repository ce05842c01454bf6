#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"

namespace game {

class UiControl;

// Keeps the farm from answering while a control is held: a first press raises the busy flag, a second
// lowers it, and so does any release of the pointer.
class BlockClick final : public engine::Component {
  public:
    UiControl* ui = nullptr;
    int32_t count = 0;

    void OnPress();
    void update() override;
};

}  // namespace game

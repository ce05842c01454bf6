#pragma once

#include <string_view>

#include "engine/core/Component.hpp"

namespace game {

class Wait;

// On each slot button of the queue panel: a click on the one that is the add-a-slot button of the
// machine shown (named "Wait" followed by its slot count) opens the buy-a-slot board.
class ButtonAdd final : public engine::Component {
  public:
    Wait* wait = nullptr;

    void OnClick(std::string_view name);
};

}  // namespace game

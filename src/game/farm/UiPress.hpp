#pragma once

#include "game/farm/TouchGuard.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// Whether a touch on a farm object lay over the user interface at its press or at its release. A
// control that hides itself when it is clicked (the finish-now button closing the action panel) leaves
// nothing of the interface under the release, so the release alone cannot tell.
class UiPress {
  public:
    void Pressed(engine::Engine& engine) { pressedOverUi_ = TouchGuard::OverUi(engine); }
    [[nodiscard]] bool OverUi(engine::Engine& engine) const {
        return pressedOverUi_ || TouchGuard::OverUi(engine);
    }

  private:
    bool pressedOverUi_ = false;
};

}  // namespace game

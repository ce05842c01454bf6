#pragma once

#include "engine/core/Component.hpp"
#include "game/farm/UiPress.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// The order board's object on the farm: a released touch opens the order board.
class MenuFood final : public engine::Component {
  public:
    // Opens the board unless the touch is over the interface, a popup holds the UI lock or the
    // reward board shows; then closes the action panel.
    static void OpenOrderBoard(engine::Engine& engine);

    // A release over the object after a press on it, not begun over the interface.
    void onMouseDown() override { press_.Pressed(engine()); }
    void onMouseUpAsButton() override {
        if (!press_.OverUi(engine())) OpenOrderBoard(engine());
    }

  private:
    UiPress press_;
};

}  // namespace game

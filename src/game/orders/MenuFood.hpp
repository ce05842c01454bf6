#pragma once

#include "engine/core/Component.hpp"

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

    void onMouseUp() override { OpenOrderBoard(engine()); }
};

}  // namespace game

#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace game {

// The player's settings in the state dump (`settings`), as they are kept and as this run has them,
// and the button tip that shows (`ui.tip`).
class SettingsState {
  public:
    static void Install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace game

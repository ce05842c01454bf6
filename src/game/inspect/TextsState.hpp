#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace game {

// The state dump of what the player reads: every text the screen shows, in drawing order, with the
// popup, panel or bar it belongs to and where it stands on the screen.
class TextsState {
  public:
    static void Install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace game

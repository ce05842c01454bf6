#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace game {

// The state dump of what helps the player beyond the farm itself: the autosave, the farm's timeline,
// the first-play hints and the floating figures.
class AssistState {
  public:
    static void Install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace game

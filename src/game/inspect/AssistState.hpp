#pragma once

namespace engine {
class Inspection;
}  // namespace engine

namespace game {

// The state dump of what helps the player beyond the farm itself: the autosave, the farm's timeline,
// the first-play hints and the floating figures.
class AssistState {
  public:
    static void Install(engine::Inspection& inspection);
};

}  // namespace game

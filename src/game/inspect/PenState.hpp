#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace game {

// The pens' fields of the state document: each pen's `isState`, and each animal's `stateEnum`,
// `timeStart` and `totalTime`.
class PenState {
  public:
    static void Install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace game

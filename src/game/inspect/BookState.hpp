#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace game {

// The sections of the state document about the farm book: its last lines and its day totals.
class BookState {
  public:
    static void Install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace game

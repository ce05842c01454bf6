#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace game {

// The sections of the state document about selling and rewards: the truck, the order board, the
// reward board, the shop's limit arrays and the calendar flags.
class EconomyState {
  public:
    static void Install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace game

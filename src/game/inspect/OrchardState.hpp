#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace game {

// How play scripts see the fruit trees and the obstacles: each tree's fruit (`state`, `stage`,
// `timeStart`) and whether each cleared obstacle's leftover piece still lies on the farm (`leftover`).
class OrchardState {
  public:
    static void Install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace game

#pragma once

namespace engine {
class Engine;
class Inspection;
}  // namespace engine

namespace game {

// The places of the farm that play scripts can tap: the truck, the stores, the order board's object,
// the shop building, and every child of the six pools by index or by name.
class FarmTargets {
public:
    static void Install(engine::Engine& engine, engine::Inspection& inspection);
};

}  // namespace game

#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vec2.hpp"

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
    // Where a farm target lies in the world, on the screen or not; nullopt for a target that is no
    // farm object, or one that is missing or hidden.
    [[nodiscard]] static std::optional<engine::Vec2> WorldPoint(engine::Engine& engine,
                                                                std::string_view target);
};

}  // namespace game

#pragma once

#include <functional>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class GameObject;
class Inspection;
}  // namespace engine

namespace game {

// The farm's sections of the state document: progress, the two stores, the UI state and the six
// pools. Each feature adds its own fields to a pool's entries with AddPoolFields.
class FarmState {
  public:
    using Json = nlohmann::json;
    using FieldWriter = std::function<void(engine::GameObject& child, Json& entry)>;

    static void Install(engine::Engine& engine, engine::Inspection& inspection);
    // Adds fields to every entry of the pool's section ("plots", "pens", "machines", "trees",
    // "decorations", "obstacles").
    static void AddPoolFields(engine::Engine& engine, engine::Inspection& inspection, const char* section,
                              FieldWriter writer);
};

}  // namespace game

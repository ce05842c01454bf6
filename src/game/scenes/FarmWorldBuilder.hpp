#pragma once

#include <array>

#include "game/catalogue/PoolTable.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class WorldBuilder;

// The farm's map: the ground and its roads, the fixed buildings, the truck and the six pools.
class FarmWorldBuilder {
  public:
    struct Built {
        engine::GameObject* farm;
        engine::GameObject* barn;
        engine::GameObject* silo;
        engine::GameObject* orderBoard;
        engine::GameObject* shop;
        engine::GameObject* truck;
        // The pools' containers, in the order of the pool table.
        std::array<engine::GameObject*, 6> pools;

        [[nodiscard]] engine::GameObject* pool(PoolTable::Id id) const {
            return pools[static_cast<size_t>(id)];
        }
    };

    static Built Build(engine::Scene& scene);

  private:
    static void BuildGround(WorldBuilder& world, engine::GameObject& farm);
    // The animals of each pen (five slots of its own kind) and the trough after them.
    static void BuildAnimals(WorldBuilder& world, engine::GameObject& pens);
};

}  // namespace game

#pragma once

#include "game/catalogue/PoolTable.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// What the bought objects carry once placed: every child of the pools the shop fills can be picked up
// and moved, and decorations bounce when they are tapped. The shop building opens the shop.
class PlacementBuilder {
  public:
    static void Build(engine::GameObject& pool, PoolTable::Id id);
    static void ShopBuilding(engine::GameObject& shop);
};

}  // namespace game

#pragma once

#include "game/catalogue/PoolTable.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class GizmosController;

// What the bought objects carry once placed: every child of the pools the shop fills can be picked up
// and moved, and decorations bounce when they are tapped. The shop building opens the shop.
class PlacementBuilder {
  public:
    static void Build(engine::GameObject& pool, PoolTable::Id id);
    static void ShopBuilding(engine::GameObject& shop);
    // The farm's view, made after the pools, is held still while a child of a pool is moved.
    static void HandView(engine::GameObject& pool, GizmosController& view);
};

}  // namespace game

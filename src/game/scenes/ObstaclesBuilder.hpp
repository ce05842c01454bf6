#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class WorldBuilder;

// Makes the obstacles of the obstacle pool into obstacles: each gets its ObjectHome and, when its kind
// leaves a piece behind, that piece as a hidden first child. The pieces of cleared obstacles gather
// in a container of their own beside the pools.
class ObstaclesBuilder {
  public:
    static void Build(WorldBuilder& world, engine::GameObject& farm, engine::GameObject& obstacles);
};

}  // namespace game

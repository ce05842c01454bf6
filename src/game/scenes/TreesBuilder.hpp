#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class WorldBuilder;

// Makes the trees of the fruit-tree pool into fruit trees: each gets its FruitTrees with its kind's
// growth pictures, and its ripe fruit as a hidden first child.
class TreesBuilder {
  public:
    static void Build(WorldBuilder& world, engine::GameObject& trees);
};

}  // namespace game

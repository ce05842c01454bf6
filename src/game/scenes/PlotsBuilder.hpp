#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class WorldBuilder;

// Makes the plots of the plot pool into plots: each gets its Dat and one hidden child per crop.
class PlotsBuilder {
  public:
    static void Build(WorldBuilder& world, engine::GameObject& plots);
};

}  // namespace game

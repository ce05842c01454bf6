#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// What makes the pens and the machines of the farm's pools work: each pen its `Barns`, each of its
// animals its `Animals` and the animation of its three states, each machine its `Machines` and its
// working animation.
class ProductionBuilder {
  public:
    static void BuildPens(engine::GameObject& pens);
    static void BuildMachines(engine::GameObject& machines);
};

}  // namespace game

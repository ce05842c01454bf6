#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// The clearing effects of the obstacles, one template a effect of the obstacle table ("Havoc/Saw",
// "Havoc/Poleax", "Havoc/Gunpowder", "Havoc/ShovelS", "Havoc/ShovelP").
class HavocTemplates {
  public:
    static void Register(engine::Engine& engine);
};

}  // namespace game

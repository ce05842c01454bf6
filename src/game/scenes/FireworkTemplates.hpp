#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace game {

// The templates of the fireworks show: the launcher and the four kinds of firework, under the paths
// the show controller (HomeStay) names.
class FireworkTemplates {
  public:
    static void Register(engine::Engine& engine);
};

}  // namespace game

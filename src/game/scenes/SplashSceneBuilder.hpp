#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace game {

// The splash screen ("Splash"): the game's name over a meadow and a loading bar.
class SplashSceneBuilder {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace game

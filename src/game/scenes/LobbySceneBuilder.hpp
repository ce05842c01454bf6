#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace game {

// The lobby ("Menu"): the play button, the loading panel, and the quit confirmation.
class LobbySceneBuilder {
  public:
    static void Build(engine::Scene& scene);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.hpp"
#include "game/common/BaseScene.hpp"

namespace engine {
class GameObject;
class SceneLoad;
}  // namespace engine

namespace game {

// The splash screen: its bar fills in a second, then the lobby loads in the background while it stays full.
class SplashScene final : public BaseScene {
  public:
    engine::Ref<engine::GameObject> progressLoad;

    void start() override;
    void update() override;
    void LoadScene() override;

  private:
    std::shared_ptr<const engine::SceneLoad> loading_;
    // The frame the lobby starts loading in (0: not yet).
    uint64_t loadFrame_ = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.hpp"
#include "game/common/BaseScene.hpp"

namespace engine {
class Button;
class GameObject;
class SceneLoad;
}  // namespace engine

namespace game {

class PopupExitGame;

// The lobby: play loads the farm; the back key offers to quit the game.
class LobbyScene final : public BaseScene {
  public:
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::GameObject> panelLoad;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<PopupExitGame> popupExit;

    void OnPlayClick() { LoadScene(); }
    void LoadScene() override;
    void ExitEvent();
    // Shows the loading panel, fills its bar in a second, then quits; once only.
    void Quit();

    void start() override;
    void update() override;

  private:
    std::shared_ptr<const engine::SceneLoad> loading_;
    // The frame in which the farm starts loading, once play was pressed.
    uint64_t loadFrame_ = 0;
    bool quitting_ = false;
};

}  // namespace game

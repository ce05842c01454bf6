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

class DialogHandler;
class PopupExitGame;

// The lobby: play loads the farm; settings opens the settings, quit (and the back key) offers to quit
// the game; the help button (F1 or "?") shows the keys. The back key closes the settings or the help
// card first.
class LobbyScene final : public BaseScene {
  public:
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnSettings;
    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Button> btnHelp;
    engine::Ref<engine::GameObject> panelLoad;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<PopupExitGame> popupExit;
    engine::Ref<DialogHandler> popupSettings;
    engine::Ref<DialogHandler> popupHelp;

    void OnPlayClick() { LoadScene(); }
    void LoadScene() override;
    void ExitEvent();
    // Opens the popup unless another shows, or closes it when it is the one showing.
    void TogglePopup(DialogHandler* popup);
    // Shows the loading panel, fills its bar in a second, then quits; once only.
    void Quit();

    void start() override;
    void update() override;

  private:
    // The settings or the help card, while one of them is open.
    [[nodiscard]] DialogHandler* ShownPopup() const;
    void BackKey();
    void Keys();

    std::shared_ptr<const engine::SceneLoad> loading_;
    // The frame in which the farm starts loading, once play was pressed.
    uint64_t loadFrame_ = 0;
    bool quitting_ = false;
};

}  // namespace game

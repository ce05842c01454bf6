#pragma once

#include "engine/core/Ref.hpp"
#include "game/popups/MovingDialog.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// The exit confirmation: yes runs the accepting action, then the second action; no and close run
// only the second action. It slides in and out.
class PopupExitGame final : public MovingDialog {
  public:
    PopupExitGame() : MovingDialog(Style::Slide) {}

    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::Button> btnQuit;

    void OnYesClick() { Close(); }
    void OnNoClick();
    void OnQuitClick() { OnNoClick(); }
    void Finish();

    void start() override;

  protected:
    void AfterExit() override { Finish(); }
};

}  // namespace game

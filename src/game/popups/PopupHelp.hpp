#pragma once

#include "engine/core/Ref.hpp"
#include "game/popups/MovingDialog.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// The help card (F1 or "?"): the game's keys and what each does, as the controls' table lists them.
class PopupHelp final : public MovingDialog {
  public:
    PopupHelp() : MovingDialog(Style::Pop) {}

    engine::Ref<engine::Button> btnQuit;

    void OnQuitClick() { Close(); }
    void start() override;

  protected:
    void AfterExit() override { HideWithContainer(); }
};

}  // namespace game

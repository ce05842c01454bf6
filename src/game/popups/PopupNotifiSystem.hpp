#pragma once

#include <string>

#include "engine/core/Ref.hpp"
#include "game/popups/MovingDialog.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The system notice: a message with yes and no. Yes runs the accepting action once, after the popup
// has shrunk away; the action is then forgotten.
class PopupNotifiSystem final : public MovingDialog {
  public:
    PopupNotifiSystem() : MovingDialog(Style::Pop) {}

    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::Text> txtNotify;

    void Show(const std::string& notifi);
    void OnYesClick() { Close(); }
    void OnNoClick();
    void Finish();

    void start() override;

  protected:
    void AfterExit() override { Finish(); }
};

}  // namespace game

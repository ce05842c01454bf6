#pragma once

#include "engine/core/Ref.hpp"
#include "game/popups/MovingDialog.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Confirms one more production queue slot for the machine the queue panel shows: buying closes it
// with its ok action (the queue panel's BuyO) in place; quitting only hides it.
class PopupBoardMuaOWait final : public MovingDialog {
  public:
    PopupBoardMuaOWait() : MovingDialog(Style::Slide) {}

    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> txtCount;

    void OnFinish();
    void OnBuyClick() { Close(); }
    void OnQuitClick();

    void start() override;

  protected:
    void AfterExit() override { OnFinish(); }
};

}  // namespace game

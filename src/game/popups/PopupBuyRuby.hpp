#pragma once

#include "engine/core/Ref.hpp"
#include "game/popups/MovingDialog.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// The ruby popup: buy runs the opener's action (5 more rubies) once it has slid out; quit grants nothing.
class PopupBuyRuby final : public MovingDialog {
  public:
    PopupBuyRuby() : MovingDialog(Style::Slide) {}

    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnQuit;

    void OnBuyClick() { Close(); }
    void OnQuickClick();
    void Finish();

    void start() override;

  protected:
    void AfterExit() override { Finish(); }
};

}  // namespace game

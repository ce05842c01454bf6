#pragma once

#include "engine/core/Ref.hpp"
#include "game/popups/MovingDialog.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class GameManager;

// The gold popup: each button adds its amount of gold at once, then the popup slides out.
class PopupBuyGold final : public MovingDialog {
  public:
    PopupBuyGold() : MovingDialog(Style::ShortSlide) {}

    engine::Ref<engine::Button> btnBuy1;
    engine::Ref<engine::Button> btnBuy2;
    engine::Ref<engine::Button> btnBuy3;
    engine::Ref<engine::Button> btnQuit;
    GameManager* game = nullptr;

    void OnBuy1Click() { Buy(1000); }
    void OnBuy2Click() { Buy(2000); }
    void OnBuy3Click() { Buy(3000); }
    void OnQuitClick() { Close(); }
    void Open() override;
    void Finish() { HideWithContainer(); }

    void start() override;

  protected:
    void AfterExit() override { Finish(); }

  private:
    void Buy(int32_t amount);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "game/popups/MovingDialog.hpp"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace game {

// The fireworks purchase: the player types how many, sees what they cost, and buys them with gold.
// Only a whole number of at least 1 that the gold held pays for is sold; anything else is refused
// with a notice (too little gold opens the gold popup) and changes nothing.
class PopupBuyfireworks final : public MovingDialog {
  public:
    PopupBuyfireworks() : MovingDialog(Style::Slide) {}

    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::InputField> inputFiled;
    int32_t price = 5;
    // The number last typed; 0 while what is typed is not a number that can be bought.
    int32_t quantity = 0;
    std::string msg1 = "Total fireworks is 5,";
    std::string msg2 = "total money is 6 gold.";
    engine::Ref<engine::Text> txtChange;

    static constexpr const char* kAskNumber = "Type how many fireworks to buy.";
    static constexpr const char* kNotWhole = "The number of fireworks must be a whole number, like 3.";
    static constexpr const char* kTooFew = "Buy at least 1 firework.";
    static constexpr const char* kTooMany = "That many fireworks cost more gold than a purse can hold.";

    void OnChangeEvent(const std::string& text);
    void OnBuyClick();
    void OnQuitClick() { Close(); }
    void Open() override;
    void Finish();

    // Why the typed text cannot be bought, or nothing when it can.
    [[nodiscard]] static std::optional<std::string> Refusal(std::string_view typed, int32_t price);

    void start() override;

  protected:
    void AfterExit() override { Finish(); }

  private:
    void SetChange(const std::string& line);
    std::string typed_;
};

}  // namespace game

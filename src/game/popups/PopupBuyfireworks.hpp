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
    engine::Ref<engine::Text> txtChange;

    static constexpr const char* kAskNumber = "fireworks_type_number";
    static constexpr const char* kNotWhole = "fireworks_not_whole";
    static constexpr const char* kTooFew = "fireworks_too_few";
    static constexpr const char* kTooMany = "fireworks_too_many";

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

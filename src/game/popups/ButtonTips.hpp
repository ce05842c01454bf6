#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// The tips of a screen's buttons: when the mouse rests on a button for a moment, a line beside the
// pointer says what the button does and the key that does the same ("Shop (S)"). A press hides the tip until
// the pointer moves again, so a finger, which never rests without pressing, raises none.
class ButtonTips final : public engine::Component {
    static inline engine::Ref<ButtonTips> instance_;

  public:
    struct Tip {
        engine::Ref<engine::Button> button;
        // A string-table key, and the key as the help card writes it ("" for none).
        std::string words;
        std::string caps;
    };

    static constexpr double kRestSeconds = 0.6;
    // Canvas units between the pointer and the tip's middle.
    static constexpr float kFromPointer = 44.0F;

    [[nodiscard]] static ButtonTips* Instance() { return instance_.get(); }

    std::vector<Tip> tips;
    engine::Ref<engine::Image> pill;
    engine::Ref<engine::Text> txtTip;

    // What the tip of that button says, in the language in use.
    [[nodiscard]] static std::string TextOf(const Tip& tip);
    // The tip's words while it shows, else "".
    [[nodiscard]] std::string Showing() const;

    void awake() override;
    void update() override;

  private:
    [[nodiscard]] const Tip* TipUnder(engine::Vec2 screen) const;
    void Show(const Tip& tip, engine::Vec2 screen);
    void Hide();

    engine::Vec2 last_{};
    double rested_ = 0.0;
    bool quiet_ = true;
    bool shown_ = false;
};

}  // namespace game

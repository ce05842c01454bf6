#include "game/popups/ButtonTips.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "game/common/Helper.hpp"

namespace game {
namespace {

// East Asian letters (Hangul, CJK) and emoji are about twice as wide as Latin, Cyrillic or Arabic.
bool wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || c >= 0x1F300;
}

// The pill's width for the words, in canvas units: the painter fits the words in, the pill only has
// to be about right.
constexpr float kEdge = 6.0F;

float pillWidth(const std::string& words) {
    constexpr float kMargin = 30.0F;
    constexpr float kNarrow = 9.0F;
    constexpr float kWide = 17.0F;
    float width = kMargin;
    for (size_t i = 0; i < words.size();) {
        const auto lead = static_cast<unsigned char>(words[i]);
        const size_t length = lead < 0x80U ? 1 : lead < 0xE0U ? 2 : lead < 0xF0U ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7FU >> length);
        for (size_t k = 1; k < length && i + k < words.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(words[i + k]) & 0x3FU);
        width += wide(c) ? kWide : kNarrow;
        i += length;
    }
    return std::clamp(width, 60.0F, 420.0F);
}

}  // namespace

void ButtonTips::awake() {
    instance_ = this;
}

std::string ButtonTips::TextOf(const Tip& tip) {
    const std::string words = Helper::GetText(tip.words);
    if (tip.caps.empty()) return words;
    return Helper::Format("tip_with_key", {{"action", words}, {"key", tip.caps}});
}

std::string ButtonTips::Showing() const {
    const engine::Text* line = txtTip.get();
    return shown_ && line != nullptr ? line->text : std::string();
}

const ButtonTips::Tip* ButtonTips::TipUnder(engine::Vec2 screen) const {
    const engine::GameObject* hit = engine().ui().raycast(screen);
    const engine::Button* button = hit != nullptr ? hit->getComponentInParent<engine::Button>() : nullptr;
    if (button == nullptr) return nullptr;
    const auto tip =
        std::find_if(tips.begin(), tips.end(), [button](const Tip& t) { return t.button.get() == button; });
    return tip != tips.end() ? &*tip : nullptr;
}

void ButtonTips::update() {
    const engine::Input& input = engine().input();
    const engine::Vec2 at = input.pointerPosition();
    if (input.pointerHeld() || input.pointerDown() || input.pointerUp()) {
        // Until the pointer moves again: a finger's tap leaves it resting where it lifted.
        quiet_ = true;
        last_ = at;
        Hide();
        return;
    }
    if (!(at == last_)) {
        last_ = at;
        rested_ = 0.0;
        quiet_ = false;
        Hide();
        return;
    }
    if (shown_) {
        // A popup opened over the button (from a key) takes its tip away.
        if (TipUnder(at) == nullptr) Hide();
        return;
    }
    if (quiet_) return;
    rested_ += engine().time().deltaSeconds();
    if (rested_ < kRestSeconds) return;
    quiet_ = true;
    if (const Tip* tip = TipUnder(at)) Show(*tip, at);
}

void ButtonTips::Show(const Tip& tip, engine::Vec2 screen) {
    engine::Image* back = pill.get();
    engine::Text* line = txtTip.get();
    if (back == nullptr || line == nullptr) return;
    const auto* canvas = back->gameObject().getComponentInParent<engine::Canvas>();
    auto* rect = back->gameObject().getComponent<engine::RectTransform>();
    if (canvas == nullptr || rect == nullptr) return;
    line->text = TextOf(tip);
    rect->sizeDelta.x = pillWidth(line->text);
    // Towards the middle of the screen from the pointer (under it in the upper half, over it in the
    // lower), and always whole on the screen.
    const engine::Rect root = canvas->rootRect();
    const engine::Vec2 pointer = canvas->rootToScreen().inverse().apply(screen);
    // A few units clear of the screen's edges.
    const engine::Vec2 half = rect->sizeDelta * 0.5F + engine::Vec2{kEdge, 0.0F};
    const float y = pointer.y > root.center().y ? pointer.y - kFromPointer : pointer.y + kFromPointer;
    const float x = std::clamp(pointer.x, root.x + half.x, std::max(root.x + half.x, root.xMax() - half.x));
    rect->anchoredPosition = {x, y};
    back->gameObject().setActive(true);
    shown_ = true;
}

void ButtonTips::Hide() {
    if (!shown_) return;
    shown_ = false;
    if (engine::Image* back = pill.get()) back->gameObject().setActive(false);
}

}  // namespace game

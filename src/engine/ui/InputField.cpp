/*
 * Turns keyboard input into edits of one string while the field has focus. A click takes the
 * keyboard; submitting, pressing elsewhere or being disabled gives it back. update() edits a copy
 * and passes it to setText, so the change listeners hear once per update, however many keys came
 * in.
 */
#include "engine/ui/InputField.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiEventSystem.hpp"

namespace engine {
namespace {

// Removes the last UTF-8 character.
void popCharacter(std::string& s) {
    while (!s.empty()) {
        const auto byte = static_cast<unsigned char>(s.back());
        s.pop_back();
        // Continuation bytes have the form 10xxxxxx, so the loop ends once the lead byte is gone:
        // a three-byte character loses all three.
        if ((byte & 0xC0U) != 0x80U) return;
    }
}

size_t characterCount(const std::string& s) {
    size_t n = 0;
    for (const char ch : s) {
        if ((static_cast<unsigned char>(ch) & 0xC0U) != 0x80U) ++n;
    }
    return n;
}

}  // namespace

void InputField::show() {
    if (Text* t = textComponent.get()) t->text = text_;
}

void InputField::tell(const std::vector<std::function<void(const std::string&)>>& listeners) const {
    const auto copy = listeners;
    for (const auto& l : copy) {
        if (l) l(text_);
    }
}

void InputField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    show();
    tell(changed_);
}

void InputField::setFocused(bool focused) {
    focused_ = focused;
    Input& input = engine().input();
    if (focused) {
        input.holdKeyboard(this);
    } else {
        input.releaseKeyboard(this);
    }
}

void InputField::onPointerClick(const PointerEvent& /*e*/) {
    if (interactable) setFocused(true);
}

void InputField::onDisable() {
    Selectable::onDisable();
    setFocused(false);
}

void InputField::onDestroy() {
    engine().input().releaseKeyboard(this);
}

void InputField::update() {
    if (!focused_) return;
    const Input& input = engine().input();
    // A press on another object ends the focus, and that update's typing is dropped.
    if (input.pointerDown() && !engine().ui().isPressed(*this)) {
        setFocused(false);
        return;
    }
    std::string next = text_;
    for (int i = 0; i < input.backspaces(); ++i)
        popCharacter(next);
    for (const char ch : input.typedText()) {
        // At the limit only a byte that starts a character is refused, so the last allowed
        // character still gets its continuation bytes.
        if (characterLimit != 0 && characterCount(next) >= characterLimit &&
            (static_cast<unsigned char>(ch) & 0xC0U) != 0x80U)
            break;
        next.push_back(ch);
    }
    setText(std::move(next));
    // Checked after setText, so submit listeners receive the text typed in the same update.
    if (input.submitted()) {
        setFocused(false);
        tell(submitted_);
    }
}

}  // namespace engine

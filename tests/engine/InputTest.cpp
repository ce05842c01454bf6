#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "support/EngineHarness.hpp"

namespace {

using testing_support::EngineHarness;

// A key goes down for one frame; a second press in the same frame is the same key.
TEST(Input, AKeyIsDownForTheFrameItWasPressedIn) {
    engine::Input input;
    input.keyPressed("s");
    input.keyPressed("s");
    input.keyPressed("F1");
    EXPECT_FALSE(input.keyDown("s"));
    input.beginFrame();
    EXPECT_TRUE(input.keyDown("s"));
    EXPECT_TRUE(input.keyDown("F1"));
    EXPECT_FALSE(input.keyDown("t"));
    input.beginFrame();
    EXPECT_FALSE(input.keyDown("s"));
}

// While an input field has the keyboard, the letters type into it and answer as no key; once it
// lets go (the pointer pressed elsewhere, the field hidden), keys answer again.
TEST(Input, AFocusedInputFieldTakesTheKeyboard) {
    engine::InputField* field = nullptr;
    EngineHarness h([&field](engine::Scene& s) {
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        auto& o = s.createObject("Field", &canvas);
        o.addComponent<engine::RectTransform>().sizeDelta = {200, 40};
        o.addComponent<engine::Image>();
        field = &o.addComponent<engine::InputField>();
        field->textComponent = o.addComponent<engine::Text>();
    });
    engine::Input& input = h.engine->input();
    const engine::Vec2 middle = field->gameObject().getComponent<engine::RectTransform>()->screenCentre();
    const auto tapAt = [&](engine::Vec2 at) {
        input.pointerMoved(at);
        input.pointerPressed(at);
        h.frames(1);
        input.pointerReleased(at);
        h.frames(1);
    };
    const auto typeS = [&] {
        input.keyPressed("s");
        input.textTyped("s");
        h.frames(1);
        return input.keyDown("s");
    };
    tapAt(middle);
    ASSERT_TRUE(field->isFocused());
    EXPECT_FALSE(typeS());
    EXPECT_EQ(field->text(), "s");

    tapAt({5, 5});
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(typeS());

    tapAt(middle);
    field->gameObject().setActive(false);
    h.frames(1);
    EXPECT_TRUE(typeS());
}

}  // namespace

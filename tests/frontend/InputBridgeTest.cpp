// SDL's events as the engine's input: the mouse and the first finger are the pointer, in drawable
// pixels; the other fingers only count; keys become the back key, text and window commands.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/input/Input.hpp"
#include "frontend/InputBridge.hpp"

namespace {

using frontend::InputBridge;
using frontend::WindowCommand;

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.button = button;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

struct Bridge {
    Bridge() { bridge.setGeometry(2.0F, 2.0F, 2560, 1440); }
    WindowCommand send(const SDL_Event& e) { return bridge.handle(e, input); }
    InputBridge bridge;
    engine::Input input;
};

TEST(InputBridge, TheLeftButtonIsThePointerInDrawablePixels) {
    Bridge b;
    b.send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
    b.input.beginFrame();
    EXPECT_TRUE(b.input.pointerDown());
    EXPECT_FLOAT_EQ(b.input.pointerPosition().x, 200);
    EXPECT_FLOAT_EQ(b.input.pointerPosition().y, 100);
    // Other buttons, and the mouse events SDL makes from touches, are not the pointer.
    b.send(mouseButton(SDL_MOUSEBUTTONUP, 100, 50, 0, SDL_BUTTON_RIGHT));
    b.send(mouseButton(SDL_MOUSEBUTTONUP, 100, 50, SDL_TOUCH_MOUSEID));
    b.input.beginFrame();
    EXPECT_TRUE(b.input.pointerHeld());
    b.send(mouseButton(SDL_MOUSEBUTTONUP, 120, 60));
    b.input.beginFrame();
    EXPECT_TRUE(b.input.pointerUp());
    EXPECT_FLOAT_EQ(b.input.pointerPosition().x, 240);
}

TEST(InputBridge, TheFirstFingerIsThePointerAndTheOthersCount) {
    Bridge b;
    b.send(finger(SDL_FINGERDOWN, 7, 0.5F, 0.25F));
    b.send(finger(SDL_FINGERDOWN, 8, 0.9F, 0.9F));
    b.input.beginFrame();
    EXPECT_TRUE(b.input.pointerDown());
    EXPECT_FLOAT_EQ(b.input.pointerPosition().x, 1280);
    EXPECT_FLOAT_EQ(b.input.pointerPosition().y, 360);
    EXPECT_EQ(b.input.touchCount(), 2);
    // The second finger moving does not move the pointer; lifting it leaves one touch.
    b.send(finger(SDL_FINGERMOTION, 8, 0.1F, 0.1F));
    b.send(finger(SDL_FINGERUP, 8, 0.1F, 0.1F));
    b.input.beginFrame();
    EXPECT_FLOAT_EQ(b.input.pointerPosition().x, 1280);
    EXPECT_EQ(b.input.touchCount(), 1);
    b.send(finger(SDL_FINGERUP, 7, 0.5F, 0.5F));
    b.input.beginFrame();
    EXPECT_TRUE(b.input.pointerUp());
    EXPECT_FLOAT_EQ(b.input.pointerPosition().y, 720);
}

TEST(InputBridge, KeysAreTheBackKeyTextAndWindowCommands) {
    Bridge b;
    const std::pair<SDL_Keycode, WindowCommand> commands[] = {{SDLK_F11, WindowCommand::ToggleFullscreen},
                                                              {SDLK_F12, WindowCommand::Screenshot},
                                                              {SDLK_ESCAPE, WindowCommand::None},
                                                              {SDLK_BACKSPACE, WindowCommand::None},
                                                              {SDLK_RETURN, WindowCommand::None}};
    for (const auto& [sym, command] : commands)
        EXPECT_EQ(b.send(key(sym)), command) << sym;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "Ann");
    b.send(text);
    b.input.beginFrame();
    EXPECT_TRUE(b.input.backKeyDown());
    EXPECT_EQ(b.input.backspaces(), 1);
    EXPECT_TRUE(b.input.submitted());
    EXPECT_EQ(b.input.typedText(), "Ann");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(b.send(quit), WindowCommand::Quit);
}

SDL_Event wheel(float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = y;
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = direction;
    return e;
}

// The wheel and the zoom keys turn the game's wheel, positive towards the player: SDL counts a wheel
// turned away as positive, and a flipped wheel (natural scrolling) the other way; + and = bring the
// farm closer, - takes it farther, the keypad's as the others.
TEST(InputBridge, TheWheelAndTheZoomKeysTurnTheWheelTowardsOrAwayFromThePlayer) {
    const std::pair<SDL_Event, float> turns[] = {
        {wheel(1.0F), -1.0F},      {wheel(-2.0F), 2.0F},
        {wheel(0.5F), -0.5F},      {wheel(1.0F, SDL_MOUSEWHEEL_FLIPPED), 1.0F},
        {wheel(0.0F), 0.0F},       {key(SDLK_PLUS), -1.0F},
        {key(SDLK_EQUALS), -1.0F}, {key(SDLK_KP_PLUS), -1.0F},
        {key(SDLK_MINUS), 1.0F},   {key(SDLK_KP_MINUS), 1.0F}};
    for (const auto& [event, notches] : turns) {
        Bridge b;
        EXPECT_EQ(b.send(event), WindowCommand::None);
        b.input.beginFrame();
        EXPECT_FLOAT_EQ(b.input.wheelNotches(), notches) << event.type << " " << event.key.keysym.sym;
    }
    // Notches of one frame add up, and the next frame has none of them.
    Bridge b;
    b.send(wheel(1.0F));
    b.send(key(SDLK_PLUS));
    b.input.beginFrame();
    EXPECT_FLOAT_EQ(b.input.wheelNotches(), -2.0F);
    b.input.beginFrame();
    EXPECT_FLOAT_EQ(b.input.wheelNotches(), 0.0F);
}

// The letters, F1 and "?" (by what it types, wherever the layout puts it) are keys the game answers
// to; a letter held down says so once, and one with Ctrl, Alt or the logo key is the desktop's.
TEST(InputBridge, LettersF1AndTheQuestionMarkAreTheGamesKeys) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        Uint8 repeat;
        const char* down;  // nullptr: no key of the game
    };
    for (const Case& c : {Case{SDLK_s, KMOD_NONE, 0, "s"}, Case{SDLK_s, KMOD_LSHIFT, 0, "s"},
                          Case{SDLK_s, KMOD_LCTRL, 0, nullptr}, Case{SDLK_q, KMOD_LALT, 0, nullptr},
                          Case{SDLK_t, KMOD_NONE, 1, nullptr}, Case{SDLK_F1, KMOD_NONE, 0, "F1"},
                          Case{SDLK_F1, KMOD_NONE, 1, nullptr}, Case{SDLK_1, KMOD_NONE, 0, nullptr}}) {
        Bridge b;
        SDL_Event e = key(c.sym);
        e.key.keysym.mod = c.mod;
        e.key.repeat = c.repeat;
        EXPECT_EQ(b.send(e), WindowCommand::None);
        b.input.beginFrame();
        for (const char* name : {"s", "q", "t", "F1", "1"})
            EXPECT_EQ(b.input.keyDown(name), c.down != nullptr && std::strcmp(c.down, name) == 0)
                << c.sym << " " << c.mod << " " << int(c.repeat) << " " << name;
    }
    Bridge b;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "?");
    b.send(text);
    b.input.beginFrame();
    EXPECT_TRUE(b.input.keyDown("?"));
    EXPECT_EQ(b.input.typedText(), "?");
}

// A lost picture (uncovered, shown again, on another display) is drawn again; a new size is a resize; a
// window out of sight has lost the focus.
TEST(InputBridge, WindowEventsAskForARedrawOrAResize) {
    Bridge b;
    const std::pair<SDL_WindowEventID, WindowCommand> events[] = {
        {SDL_WINDOWEVENT_SIZE_CHANGED, WindowCommand::Resized},
        {SDL_WINDOWEVENT_EXPOSED, WindowCommand::Redraw},
        {SDL_WINDOWEVENT_SHOWN, WindowCommand::Redraw},
        {SDL_WINDOWEVENT_RESTORED, WindowCommand::Redraw},
        {SDL_WINDOWEVENT_DISPLAY_CHANGED, WindowCommand::Redraw},
        // Out of the player's sight: minimised or hidden counts as without the focus.
        {SDL_WINDOWEVENT_FOCUS_LOST, WindowCommand::FocusLost},
        {SDL_WINDOWEVENT_MINIMIZED, WindowCommand::FocusLost},
        {SDL_WINDOWEVENT_HIDDEN, WindowCommand::FocusLost},
        {SDL_WINDOWEVENT_FOCUS_GAINED, WindowCommand::FocusGained},
        {SDL_WINDOWEVENT_MOVED, WindowCommand::None}};
    for (const auto& [id, command] : events) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        EXPECT_EQ(b.send(e), command) << static_cast<int>(id);
    }
}

}  // namespace

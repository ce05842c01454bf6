/*
 * Sorts each SDL event into one of two results: calls on the engine's input, or a WindowCommand
 * returned for the caller to carry out. Mouse and finger positions both end up in drawable pixels,
 * by way of the scales and sizes last given to setGeometry, so that has to be called again
 * whenever the window's size or pixel density changes. Mouse and wheel events need no memory, but
 * fingers do: the set of those down and the one acting as pointer are kept from event to event.
 */
#include "frontend/InputBridge.hpp"

#include <string>
#include <string_view>

#include "engine/input/Input.hpp"

namespace frontend {

void InputBridge::setGeometry(float scaleX, float scaleY, int drawableWidth, int drawableHeight) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    width_ = drawableWidth;
    height_ = drawableHeight;
}

// Whatever only feeds the game returns None, as do events nobody handles here.
WindowCommand InputBridge::handle(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowCommand::Quit;
        case SDL_WINDOWEVENT:
            return windowEvent(event.window);
        case SDL_MOUSEMOTION:
            // Touches also arrive as mouse events; the finger events below handle them.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return WindowCommand::None;
            // With a scale of 2, a mouse at window x 100 is reported at drawable x 200.
            input.pointerMoved(
                {static_cast<float>(event.motion.x) * scaleX_, static_cast<float>(event.motion.y) * scaleY_});
            return WindowCommand::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return WindowCommand::None;
            const engine::Vec2 at{static_cast<float>(b.x) * scaleX_, static_cast<float>(b.y) * scaleY_};
            // The move comes before the press or release, so the pointer is already at the spot
            // when the button changes, even if no motion event led there.
            input.pointerMoved(at);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.pointerPressed(at);
            } else {
                input.pointerReleased(at);
            }
            return WindowCommand::None;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(event.tfinger, input);
            return WindowCommand::None;
        case SDL_MOUSEWHEEL: {
            // SDL counts a wheel turned away from the player as positive; the game the other way.
            const float away = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                               : event.wheel.preciseY;
            // One notch away from the player gives -1, the same as the + key. A purely sideways
            // turn has a preciseY of 0 and is not reported.
            if (away != 0.0F) input.wheelTurned(-away);
            return WindowCommand::None;
        }
        case SDL_TEXTINPUT:
            input.textTyped(event.text.text);
            // "?" is wherever the keyboard's layout puts it: it is known by what it types.
            if (std::string_view(event.text.text) == "?") input.keyPressed("?");
            return WindowCommand::None;
        case SDL_KEYDOWN:
            return key(event.key, input);
        default:
            return WindowCommand::None;
    }
}

WindowCommand InputBridge::windowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        // SDL sends SIZE_CHANGED for every change of size, including those the program makes
        // itself; RESIZED comes only for changes from outside.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return WindowCommand::Resized;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return WindowCommand::Redraw;
        // A minimised or hidden window is out of the player's sight as surely as one without the focus.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return WindowCommand::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return WindowCommand::FocusGained;
        default:
            return WindowCommand::None;
    }
}

WindowCommand InputBridge::key(const SDL_KeyboardEvent& key, engine::Input& input) {
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key repeats the event, and without this test one long press would go
            // back several times.
            if (key.repeat == 0) input.backKeyPressed();
            return WindowCommand::None;
        case SDLK_BACKSPACE:
            // Repeats are let through here, so a held Backspace is reported again and again.
            input.backspacePressed();
            return WindowCommand::None;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.submitPressed();
            return WindowCommand::None;
        // The zoom keys turn the wheel where the pointer is: + away (closer), - towards the player.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            input.wheelTurned(-1.0F);
            return WindowCommand::None;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            input.wheelTurned(1.0F);
            return WindowCommand::None;
        case SDLK_F11:
            // A held key would otherwise flip the window between its two states at the keyboard's
            // repeat rate.
            return key.repeat == 0 ? WindowCommand::ToggleFullscreen : WindowCommand::None;
        case SDLK_F12:
            return key.repeat == 0 ? WindowCommand::Screenshot : WindowCommand::None;
        case SDLK_F1:
            if (key.repeat == 0) input.keyPressed("F1");
            return WindowCommand::None;
        default:
            letter(key, input);
            return WindowCommand::None;
    }
}

void InputBridge::letter(const SDL_KeyboardEvent& key, engine::Input& input) {
    // A letter held with Ctrl, Alt or the logo key is the desktop's, and a held key says it once.
    const SDL_Keycode sym = key.keysym.sym;
    // SDL's codes for a to z are their lower-case ASCII values and do not change with Shift, so
    // the range test and the cast to char below hold, and Shift+M arrives as "m".
    if (sym < SDLK_a || sym > SDLK_z || key.repeat != 0) return;
    if ((key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0) return;
    input.keyPressed(std::string(1, static_cast<char>(sym)));
}

// A finger becomes the pointer only if it lands while no other is down, and stays so until it
// lifts. When it lifts first, the fingers left do not take over: with A and B down, lifting A
// releases the pointer, and a finger C landing beside B is only counted. All must lift before a
// new pointer can start.
void InputBridge::finger(const SDL_TouchFingerEvent& f, engine::Input& input) {
    const engine::Vec2 at{f.x * static_cast<float>(width_), f.y * static_cast<float>(height_)};
    const bool isPointer = pointerFingerDown_ && f.fingerId == pointerFinger_;
    if (f.type == SDL_FINGERDOWN) {
        fingers_.insert(f.fingerId);
        if (!pointerFingerDown_ && fingers_.size() == 1) {
            pointerFingerDown_ = true;
            pointerFinger_ = f.fingerId;
            input.pointerMoved(at);
            input.pointerPressed(at);
        }
    } else if (f.type == SDL_FINGERMOTION) {
        if (isPointer) input.pointerMoved(at);
    } else {
        fingers_.erase(f.fingerId);
        if (isPointer) {
            pointerFingerDown_ = false;
            input.pointerMoved(at);
            input.pointerReleased(at);
        }
    }
    // Reported after the set and the pointer flag are both up to date, since the count depends on
    // the two together.
    input.setExtraTouches(extraFingers());
}

int InputBridge::extraFingers() const {
    const int all = static_cast<int>(fingers_.size());
    // The pointer finger is in the set too, so it is taken off: two fingers down with a pointer
    // give 1, while one left over after the pointer lifted also gives 1.
    return pointerFingerDown_ ? all - 1 : all;
}

}  // namespace frontend

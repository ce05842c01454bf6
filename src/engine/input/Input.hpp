#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/Vec2.hpp"

namespace engine {

enum class TouchPhase { None, Began, Moved, Stationary, Ended };

// The pointer (the mouse's left button or the first finger), extra fingers, the back key and typed
// text, as seen during one frame. The host feeds raw events between frames; beginFrame() turns
// them into this frame's state, taking at most one press or release per frame so that a quick
// click still gives a frame with the button down.
class Input {
  public:
    // Feeding, by the front end or the headless runner. Positions are screen pixels.
    void pointerMoved(Vec2 screen);
    void pointerPressed(Vec2 screen);
    void pointerReleased(Vec2 screen);
    // Fingers on the screen besides the pointer's (a real touch screen's second finger ...).
    void setExtraTouches(int count) { extraTouches_ = count < 0 ? 0 : count; }
    void backKeyPressed() { backPending_ = true; }
    // The mouse wheel turned `notches` notches: positive towards the player (as a page scrolls down),
    // negative away from them. The zoom keys turn it too.
    void wheelTurned(float notches) { wheelPending_ += notches; }
    void textTyped(std::string utf8) { textPending_ += utf8; }
    void backspacePressed() { ++backspacePending_; }
    void submitPressed() { submitPending_ = true; }
    // A key the game may answer to, by its name: a letter ("s"), a function key ("F1"), a sign ("?").
    void keyPressed(std::string name) { keysPending_.insert(std::move(name)); }
    // An input field takes the keyboard while it is focused: keys type into it, and keyDown answers
    // no key meanwhile. The holder is the field (by address only).
    void holdKeyboard(const void* holder) { keyboardHolder_ = holder; }
    void releaseKeyboard(const void* holder) {
        if (keyboardHolder_ == holder) keyboardHolder_ = nullptr;
    }

    void beginFrame();

    // This frame's state.
    [[nodiscard]] Vec2 pointerPosition() const { return position_; }
    [[nodiscard]] Vec2 pointerDelta() const { return position_ - previousPosition_; }
    [[nodiscard]] bool pointerHeld() const { return held_; }
    // The pointer went down, or up, in this frame.
    [[nodiscard]] bool pointerDown() const { return down_; }
    [[nodiscard]] bool pointerUp() const { return up_; }
    [[nodiscard]] TouchPhase pointerPhase() const;
    // The press has become a drag: since it went down the pointer has moved farther than kDragSlop from
    // where it went down. It stays a drag until the next press, so a release after it is no click.
    [[nodiscard]] bool pointerDragged() const { return dragged_; }
    // Screen pixels a press may wander and still be a tap.
    static constexpr float kDragSlop = 10.0F;
    // The wheel's notches of this frame (positive: towards the player).
    [[nodiscard]] float wheelNotches() const { return wheel_; }
    // Touches as a phone counts them: the pointer's touch from its press to the frame of its release,
    // plus the extra fingers.
    [[nodiscard]] int touchCount() const;
    [[nodiscard]] bool backKeyDown() const { return back_; }
    [[nodiscard]] const std::string& typedText() const { return text_; }
    [[nodiscard]] int backspaces() const { return backspaces_; }
    [[nodiscard]] bool submitted() const { return submit_; }
    // The key went down this frame, and no input field has the keyboard.
    [[nodiscard]] bool keyDown(std::string_view name) const {
        return keyboardHolder_ == nullptr && keys_.find(name) != keys_.end();
    }

  private:
    struct Event {
        enum class Kind { Move, Press, Release } kind;
        Vec2 position;
    };

    std::deque<Event> events_;
    Vec2 position_{};
    Vec2 previousPosition_{};
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
    Vec2 pressedAt_{};
    bool dragged_ = false;
    float wheelPending_ = 0.0F;
    float wheel_ = 0.0F;
    int extraTouches_ = 0;
    bool backPending_ = false;
    bool back_ = false;
    std::string textPending_;
    std::string text_;
    int backspacePending_ = 0;
    int backspaces_ = 0;
    bool submitPending_ = false;
    bool submit_ = false;
    std::set<std::string, std::less<>> keysPending_;
    std::set<std::string, std::less<>> keys_;
    const void* keyboardHolder_ = nullptr;
};

}  // namespace engine

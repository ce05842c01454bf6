#pragma once

#include <deque>
#include <string>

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
    void textTyped(std::string utf8) { textPending_ += utf8; }
    void backspacePressed() { ++backspacePending_; }
    void submitPressed() { submitPending_ = true; }

    void beginFrame();

    // This frame's state.
    [[nodiscard]] Vec2 pointerPosition() const { return position_; }
    [[nodiscard]] Vec2 pointerDelta() const { return position_ - previousPosition_; }
    [[nodiscard]] bool pointerHeld() const { return held_; }
    // The pointer went down, or up, in this frame.
    [[nodiscard]] bool pointerDown() const { return down_; }
    [[nodiscard]] bool pointerUp() const { return up_; }
    [[nodiscard]] TouchPhase pointerPhase() const;
    // Touches as a phone counts them: the pointer's touch from its press to the frame of its release,
    // plus the extra fingers.
    [[nodiscard]] int touchCount() const;
    [[nodiscard]] bool backKeyDown() const { return back_; }
    [[nodiscard]] const std::string& typedText() const { return text_; }
    [[nodiscard]] int backspaces() const { return backspaces_; }
    [[nodiscard]] bool submitted() const { return submit_; }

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
    int extraTouches_ = 0;
    bool backPending_ = false;
    bool back_ = false;
    std::string textPending_;
    std::string text_;
    int backspacePending_ = 0;
    int backspaces_ = 0;
    bool submitPending_ = false;
    bool submit_ = false;
};

}  // namespace engine

/*
 * Queues raw pointer events and turns them into the state of one frame. Each beginFrame() takes
 * events up to the first accepted press or release and leaves the rest queued, then moves the
 * pending wheel, text and key input into the current fields and empties the pending ones.
 */
#include "engine/input/Input.hpp"

namespace engine {

void Input::pointerMoved(Vec2 screen) {
    events_.push_back({Event::Kind::Move, screen});
}

void Input::pointerPressed(Vec2 screen) {
    events_.push_back({Event::Kind::Press, screen});
}

void Input::pointerReleased(Vec2 screen) {
    events_.push_back({Event::Kind::Release, screen});
}

void Input::beginFrame() {
    previousPosition_ = position_;
    down_ = false;
    up_ = false;
    // Moves are taken up to and including the first press or release; later events wait.
    while (!events_.empty()) {
        const Event e = events_.front();
        // A press while held, or a release while not held, is dropped: it neither moves the
        // pointer nor ends the frame's intake.
        if (e.kind == Event::Kind::Press && held_) {
            events_.pop_front();
            continue;
        }
        if (e.kind == Event::Kind::Release && !held_) {
            events_.pop_front();
            continue;
        }
        events_.pop_front();
        position_ = e.position;
        if (e.kind == Event::Kind::Press) {
            held_ = true;
            down_ = true;
            // Keeps the delta zero in the press frame, so a finger landing far from the last
            // position is no movement.
            previousPosition_ = position_;
            pressedAt_ = position_;
            dragged_ = false;
            break;
        }
        // Checked before a release clears held_, so its position counts too. A distance of exactly
        // 10 is still a tap, 11 is a drag.
        if (held_ && Vec2::distance(position_, pressedAt_) > kDragSlop) dragged_ = true;
        if (e.kind == Event::Kind::Release) {
            held_ = false;
            up_ = true;
            break;
        }
    }
    wheel_ = wheelPending_;
    wheelPending_ = 0.0F;
    back_ = backPending_;
    backPending_ = false;
    text_.swap(textPending_);
    textPending_.clear();
    backspaces_ = backspacePending_;
    backspacePending_ = 0;
    submit_ = submitPending_;
    submitPending_ = false;
    keys_.swap(keysPending_);
    keysPending_.clear();
}

TouchPhase Input::pointerPhase() const {
    if (down_) return TouchPhase::Began;
    if (up_) return TouchPhase::Ended;
    if (!held_) return TouchPhase::None;
    return pointerDelta() == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
}

int Input::touchCount() const {
    // In the release frame held_ is already false, so up_ keeps the touch counted.
    return ((held_ || up_) ? 1 : 0) + extraTouches_;
}

}  // namespace engine

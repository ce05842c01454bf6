/*
 * Steps through named animation states and writes the current frame's name to the object's sprite
 * renderer. Changes to parameters, triggers or transitions go through reconsider, which sets a
 * flag and wakes the component. The next update then takes at most one transition, or else shows
 * the frame that fits the time spent in the state. A state with several frames wakes the animator
 * again after each update; otherwise it waits for the next change.
 */
#include "engine/render/Animator.hpp"

#include <algorithm>
#include <cstdint>

#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

void Animator::addState(std::string name, State state) {
    const bool first = states_.empty();
    const auto it = states_.insert_or_assign(std::move(name), std::move(state)).first;
    // The first state added becomes the current one.
    if (first) current_ = it->first;
    // Covers a replaced current state as well as one whose name was entered by a transition before
    // it was added.
    if (it->first == current_) shown_ = &it->second;
}

void Animator::addState(std::string name) {
    addState(std::move(name), State{});
}

void Animator::setInteger(const std::string& name, int value) {
    int& held = ints_[name];
    // A parameter not yet set starts at 0, so setting it to 0 first wakes nothing.
    if (held == value) return;
    held = value;
    reconsider();
}

void Animator::setTrigger(const std::string& name) {
    // Being in the map is what counts as set; it stays until a transition uses it or resetTrigger
    // takes it back.
    triggers_[name] = true;
    reconsider();
}

void Animator::addTransition(Transition transition) {
    transitions_.push_back(std::move(transition));
    reconsider();
}

void Animator::reconsider() {
    reconsider_ = true;
    wake();
}

int Animator::getInteger(const std::string& name) const {
    const auto it = ints_.find(name);
    return it != ints_.end() ? it->second : 0;
}

void Animator::play(std::string_view state) {
    const auto it = states_.find(state);
    if (it == states_.end()) return;
    enter(it->first);
}

void Animator::enter(const std::string& state) {
    current_ = state;
    const auto it = states_.find(current_);
    // A transition may name a state that was not added: current_ takes the name, but there is no
    // frame to show and the sprite stays as it was.
    shown_ = it != states_.end() ? &it->second : nullptr;
    stateTime_ = 0.0;
    showFrame();
    // The transitions out of the new state are looked at in the next update.
    reconsider();
}

bool Animator::holds(const Condition& c) const {
    switch (c.kind) {
        case Condition::Kind::IsTrue:
            return getInteger(c.parameter) != 0;
        case Condition::Kind::IsFalse:
            return getInteger(c.parameter) == 0;
        case Condition::Kind::Equals:
            return getInteger(c.parameter) == c.value;
        case Condition::Kind::Trigger:
            return triggers_.contains(c.parameter);
    }
    return false;
}

const std::string* Animator::frameShown() const {
    if (shown_ == nullptr || shown_->frames.empty()) return nullptr;
    const State& s = *shown_;
    const auto count = static_cast<int64_t>(s.frames.size());
    const double at = stateTime_ * s.framesPerSecond;
    // Whole frames passed, rounded down; a cast, as the time is hardly ever negative.
    auto index = static_cast<int64_t>(at);
    if (static_cast<double>(index) > at) --index;
    // With 4 frames at 6 per second, 1.5 seconds gives index 9: a loop shows frame 9 % 4 = 1, a
    // single run stays on the last, 3.
    index = s.loop ? index % count : std::min(index, count - 1);
    return &s.frames[static_cast<size_t>(index)];
}

std::string Animator::currentFrame() const {
    const std::string* frame = frameShown();
    return frame != nullptr ? *frame : std::string();
}

bool Animator::turns() const {
    return shown_ != nullptr && shown_->frames.size() > 1;
}

SpriteRenderer* Animator::renderer() {
    // The renderer is looked up again only while the kept reference gives none.
    if (SpriteRenderer* held = renderer_.get()) return held;
    SpriteRenderer* found = gameObject().getComponent<SpriteRenderer>();
    renderer_ = found;
    return found;
}

void Animator::showFrame() {
    const std::string* frame = frameShown();
    if (frame == nullptr || frame->empty()) return;
    SpriteRenderer* shown = renderer();
    if (shown != nullptr && shown->sprite != *frame) shown->sprite = *frame;
}

void Animator::awake() {
    showFrame();
}

void Animator::update() {
    stateTime_ += engine().time().deltaSeconds();
    if (reconsider_) {
        // Cleared before the transitions are tried, because enter sets it again for the new state;
        // clearing it afterwards would lose that request.
        reconsider_ = false;
        if (takeTransition()) return;
    }
    showFrame();
    if (turns()) wake();
}

bool Animator::takeTransition() {
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        // A transition from any state skips its own target, or it would restart that state at each
        // check while its conditions hold. One that names the state in from may re-enter it.
        if (t.to == current_ && t.from.empty()) continue;
        bool all = true;
        for (const Condition& c : t.conditions)
            all = all && holds(c);
        if (!all) continue;
        // Triggers are used up only once all conditions hold, so a transition that fails leaves
        // them for a later one. Transitions are tried in the order they were added.
        for (const Condition& c : t.conditions) {
            if (c.kind == Condition::Kind::Trigger) triggers_.erase(c.parameter);
        }
        enter(t.to);
        return true;
    }
    return false;
}

}  // namespace engine

#include "engine/render/Animator.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

void Animator::addState(std::string name, State state) {
    const bool first = states_.empty();
    const std::string key = name;
    states_[std::move(name)] = std::move(state);
    if (first) current_ = key;
}

void Animator::addState(std::string name) { addState(std::move(name), State{}); }

void Animator::setInteger(const std::string& name, int value) {
    int& held = ints_[name];
    if (held == value) return;
    held = value;
    wake();
}

void Animator::setTrigger(const std::string& name) {
    triggers_[name] = true;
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
    stateTime_ = 0.0;
    showFrame();
    // The transitions out of the new state are looked at in the next update.
    wake();
}

bool Animator::holds(const Condition& c) const {
    switch (c.kind) {
        case Condition::Kind::IsTrue: return getInteger(c.parameter) != 0;
        case Condition::Kind::IsFalse: return getInteger(c.parameter) == 0;
        case Condition::Kind::Equals: return getInteger(c.parameter) == c.value;
        case Condition::Kind::Trigger: return triggers_.contains(c.parameter);
    }
    return false;
}

const std::string* Animator::frameShown() const {
    const auto it = states_.find(current_);
    if (it == states_.end() || it->second.frames.empty()) return nullptr;
    const State& s = it->second;
    const auto count = static_cast<int64_t>(s.frames.size());
    auto index = static_cast<int64_t>(std::floor(stateTime_ * s.framesPerSecond));
    index = s.loop ? index % count : std::min(index, count - 1);
    return &s.frames[static_cast<size_t>(index)];
}

std::string Animator::currentFrame() const {
    const std::string* frame = frameShown();
    return frame != nullptr ? *frame : std::string();
}

bool Animator::turns() const {
    const auto it = states_.find(current_);
    return it != states_.end() && it->second.frames.size() > 1;
}

void Animator::showFrame() {
    const std::string* frame = frameShown();
    if (frame == nullptr || frame->empty()) return;
    auto* renderer = gameObject().getComponent<SpriteRenderer>();
    if (renderer != nullptr && renderer->sprite != *frame) renderer->sprite = *frame;
}

void Animator::awake() { showFrame(); }

void Animator::update() {
    stateTime_ += engine().time().deltaSeconds();
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        if (t.to == current_ && t.from.empty()) continue;
        bool all = true;
        for (const Condition& c : t.conditions) all = all && holds(c);
        if (!all) continue;
        for (const Condition& c : t.conditions) {
            if (c.kind == Condition::Kind::Trigger) triggers_.erase(c.parameter);
        }
        enter(t.to);
        return;
    }
    showFrame();
    if (turns()) wake();
}

}  // namespace engine

/*
 * Plays child tweens and callbacks along one timeline by position instead of advancing each child.
 * Building it places items at start times and lengthens the duration; advance() then uses up the
 * delay, fires the callbacks crossed by the step, and seeks the children to the new position.
 * Reaching the end only marks the completion as pending, and runCompletion() runs it later.
 */
#include "engine/tween/Sequence.hpp"

#include <algorithm>
#include <cmath>

#include "engine/time/FrameTime.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

Sequence::Sequence(TweenManager& manager, const Living* target, uint64_t createdFrame)
    : Tween(0.0, nullptr, nullptr, target, createdFrame), manager_(manager) {
    ease_ = Ease::Linear;
}

void Sequence::add(double at, std::unique_ptr<Tween> tween) {
    if (tween == nullptr) return;
    // An endless tween reports a negative length and counts as zero here, so it does not lengthen
    // the timeline.
    const double full = std::max(0.0, tween->fullDuration());
    duration_ = std::max(duration_, at + full);
    items_.push_back(Item{at, std::move(tween), nullptr});
}

Sequence& Sequence::append(Tween& tween) {
    // Taken before add() lengthens the duration, because join() places its tween at this start.
    lastStart_ = duration_;
    add(duration_, manager_.adopt(tween));
    return *this;
}

Sequence& Sequence::join(Tween& tween) {
    add(lastStart_, manager_.adopt(tween));
    return *this;
}

Sequence& Sequence::appendInterval(double seconds) {
    duration_ += std::max(0.0, seconds);
    return *this;
}

Sequence& Sequence::appendCallback(Action callback) {
    items_.push_back(Item{duration_, nullptr, std::move(callback)});
    return *this;
}

void Sequence::seek(double position) {
    begun_ = true;
    const double full = fullDuration();
    double local = duration_;
    // Wraps the position into the current loop: with duration 2 and three loops, position 2.5
    // gives local 0.5. At the full end local stays at the duration, since wrapping would send the
    // parts back to their start.
    if (duration_ > 0.0 && (full < 0.0 || position + FrameTime::kEpsilon < full)) {
        local = position - std::floor((position + FrameTime::kEpsilon) / duration_) * duration_;
    }
    // By index, over the items there were: a part's update may append to this sequence.
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* part = items_[i].tween.get();
        const double at = items_[i].at;
        // A part that lies ahead is left alone, so it takes its start values only when the
        // timeline reaches it.
        if (part == nullptr || local + FrameTime::kEpsilon < at) continue;
        // The cap holds a finished part at its end while longer ones go on.
        part->seek(std::min(local - at, std::max(0.0, part->fullDuration())));
    }
    if (onUpdate_ && !targetGone()) onUpdate_();
}

void Sequence::fireCallbacks(double from, double to, bool includeStart) {
    // By index, over the items there were, each callback copied first: a callback may append to this
    // sequence.
    const size_t count = items_.size();
    // Without a length every callback sits at time 0 and the loop division below is impossible, so
    // they fire on the first step only.
    if (duration_ <= 0.0) {
        if (!includeStart) return;
        for (size_t i = 0; i < count; ++i) {
            if (const Action callback = items_[i].callback) callback();
        }
        return;
    }
    const auto firstLoop = static_cast<int64_t>(std::floor(std::max(0.0, from) / duration_));
    const auto lastLoop = static_cast<int64_t>(std::floor(to / duration_));
    for (int64_t k = firstLoop; k <= lastLoop; ++k) {
        for (size_t i = 0; i < count; ++i) {
            if (!items_[i].callback) continue;
            const double t = static_cast<double>(k) * duration_ + items_[i].at;
            const bool atStart = includeStart && t <= FrameTime::kEpsilon;
            // The start of the step is excluded and its end included, so adjoining steps do not
            // fire a callback twice. With duration 2 and a callback at 0.5, a step from 1.9 to 2.6
            // fires it at 2.5, in loop 1.
            if (atStart || (t > from + FrameTime::kEpsilon && t <= to + FrameTime::kEpsilon)) {
                const Action callback = items_[i].callback;
                callback();
            }
        }
    }
}

bool Sequence::advance(double seconds) {
    if (killed_) return true;
    if (targetGone()) {
        killed_ = true;
        return true;
    }
    if (!consumeDelay(seconds)) return false;
    const double before = elapsed_;
    elapsed_ += seconds;
    const double full = fullDuration();
    const double until = full >= 0.0 ? std::min(elapsed_, full) : elapsed_;
    const bool first = !advanced_;
    advanced_ = true;
    fireCallbacks(before, until, first);
    // A callback may have killed the sequence, in which case its parts must not move again.
    if (killed_) return true;
    if (full >= 0.0 && elapsed_ + FrameTime::kEpsilon >= full) {
        seek(full);
        completionPending_ = true;
        killed_ = true;
        return true;
    }
    seek(elapsed_);
    return false;
}

void Sequence::finishNow() {
    // An endless sequence has no full length, so the end of one pass serves as its end.
    const double full = fullDuration() >= 0.0 ? fullDuration() : duration_;
    fireCallbacks(elapsed_, full, !advanced_);
    advanced_ = true;
    elapsed_ = full;
    seek(full);
    completionPending_ = true;
    killed_ = true;
}

}  // namespace engine

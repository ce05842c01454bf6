/*
 * Drives a single tween from its delay through its loops to its end. advance() uses up the delay,
 * adds the rest to the elapsed time and hands it to seek(), which takes the start values once and
 * applies the eased progress. Reaching the end only marks the completion as pending; the action
 * waits for a separate runCompletion() call.
 */
#include "engine/tween/Tween.hpp"

#include <cmath>

#include "engine/time/FrameTime.hpp"

namespace engine {

Tween::Tween(double duration, Action begin, Apply apply, const Living* target, uint64_t createdFrame)
    : duration_(duration < 0.0 ? 0.0 : duration),
      begin_(std::move(begin)),
      apply_(std::move(apply)),
      target_(target),
      targetToken_(target != nullptr ? target->lifeToken() : nullptr),
      createdFrame_(createdFrame) {}

double Tween::fullDuration() const {
    return loops_ < 0 ? -1.0 : duration_ * loops_;
}

void Tween::begin() {
    if (begun_) return;
    begun_ = true;
    if (begin_) begin_();
}

void Tween::applyProgress(float eased) {
    if (targetGone()) return;
    if (apply_) apply_(eased);
    if (onUpdate_) onUpdate_();
}

float Tween::progressAt(double position) const {
    if (duration_ <= 0.0) return 1.0F;
    // The epsilon counts a position a hair short of a loop's end as the next loop, which can make
    // the local part slightly negative, hence the clamp below. With a duration of 2, position 2.5
    // is a quarter into loop 1, so a yoyo gives 0.75.
    const double loopsDone = std::floor((position + FrameTime::kEpsilon) / duration_);
    double local = (position - loopsDone * duration_) / duration_;
    if (local < 0.0) local = 0.0;
    auto t = static_cast<float>(local);
    if (loopType_ == LoopType::Yoyo && static_cast<int64_t>(loopsDone) % 2 == 1) t = 1.0F - t;
    return t;
}

void Tween::seek(double position) {
    begin();
    const double full = fullDuration();
    if (full >= 0.0 && position + FrameTime::kEpsilon >= full) {
        // The last loop's end: the end value, or the start value after an even yoyo.
        const bool backAtStart = loopType_ == LoopType::Yoyo && loops_ % 2 == 0;
        applyProgress(backAtStart ? 0.0F : 1.0F);
        return;
    }
    applyProgress(applyEase(ease_, progressAt(position)));
}

void Tween::finishNow() {
    seek(fullDuration() >= 0.0 ? fullDuration() : duration_);
    completionPending_ = true;
    killed_ = true;
}

bool Tween::advance(double seconds) {
    if (killed_) return true;
    if (targetGone()) {
        // Killed without a pending completion, so the completion action does not run.
        killed_ = true;
        return true;
    }
    if (!consumeDelay(seconds)) return false;
    elapsed_ += seconds;
    const double full = fullDuration();
    if (full >= 0.0 && elapsed_ + FrameTime::kEpsilon >= full) {
        finishNow();
        return true;
    }
    seek(elapsed_);
    return false;
}

bool Tween::consumeDelay(double& seconds) {
    if (delayElapsed_ + FrameTime::kEpsilon >= delay_) return true;
    delayElapsed_ += seconds;
    if (delayElapsed_ + FrameTime::kEpsilon < delay_) return false;
    // The frame that ends the delay passes on only its surplus: delay 1, 0.9 already counted and a
    // step of 0.25 leave 0.15 for the tween.
    seconds = delayElapsed_ - delay_;
    return true;
}

void Tween::kill(bool complete) {
    if (killed_) return;
    if (complete) {
        finishNow();
        return;
    }
    killed_ = true;
}

void Tween::runCompletion() {
    if (!completionPending_) return;
    // The flag is cleared and the action moved out before the call, so a nested call finds nothing
    // to run again.
    completionPending_ = false;
    if (onComplete_ && !targetGone()) {
        const Action action = std::move(onComplete_);
        onComplete_ = nullptr;
        action();
    }
}

}  // namespace engine

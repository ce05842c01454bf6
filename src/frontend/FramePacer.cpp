#include "frontend/FramePacer.hpp"

#include <algorithm>

namespace frontend {
namespace {

constexpr double kUnknownRate = 60.0;
// A vsync is real when presents come at least this share of a period apart on average: a display
// whose rate is rounded (59.94 Hz told as 60) stays within it, a driver that throttles at its own
// pace (about 63 a second on a virtual display) does not.
constexpr double kHonestShare = 0.97;
// A present more than this many periods after the one before is not "in a row" (the loop drew
// nothing in between), so it says nothing about vsync.
constexpr double kInARow = 1.5;

}  // namespace

FramePacer::FramePacer(bool vsyncClaimed, double refreshHz)
    : state_(vsyncClaimed ? State::Watching : State::Paced) {
    setRefreshRate(refreshHz);
}

void FramePacer::setRefreshRate(double hz) {
    period_ = 1.0 / (hz > 1.0 ? hz : kUnknownRate);
}

double FramePacer::waitBeforePresent(double now) const {
    if (lastStart_ < 0.0 || state_ == State::Trusted) return 0.0;
    const double share = state_ == State::Watching ? 0.5 : 1.0;
    return std::max(0.0, lastStart_ + period_ * share - now);
}

void FramePacer::presented(double returned) {
    const double interval = returned - lastPresent_;
    const bool inARow = lastPresent_ >= 0.0 && interval < period_ * kInARow;
    lastPresent_ = returned;
    if (!inARow || state_ == State::Paced) return;
    ++intervals_;
    intervalSum_ += interval;
    if (intervals_ >= kWatched) judge();
}

void FramePacer::judge() {
    const double mean = intervalSum_ / static_cast<double>(intervals_);
    // Once found out, a vsync is never trusted again; a trusted one stays watched.
    state_ = mean >= period_ * kHonestShare ? State::Trusted : State::Paced;
    intervals_ = 0;
    intervalSum_ = 0.0;
}

double FramePacer::waitAfterTurn(double turnStart, double now) const {
    return std::max(0.0, turnStart + period_ - now);
}

}  // namespace frontend

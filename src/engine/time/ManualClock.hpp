#pragma once

#include <cstdint>

#include "engine/time/Clock.hpp"

namespace engine {

// A clock moved by hand (tests, play scripts) that also advances with the frames. It keeps the
// fraction of a second that the frames add, so sixty frames of 1/60 s move it by exactly one second.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(DateTime start, int64_t utcOffsetSeconds = 0)
        : now_(start), utcOffset_(utcOffsetSeconds) {}

    [[nodiscard]] DateTime nowLocal() const override { return now_; }
    [[nodiscard]] DateTime nowUtc() const override { return now_.addSeconds(-utcOffset_); }
    void advance(double seconds) override;

    void set(DateTime local) {
        now_ = local;
        fraction_ = 0.0;
    }
    void shift(int64_t seconds) { now_ = now_.addSeconds(seconds); }

  private:
    DateTime now_;
    double fraction_ = 0.0;
    int64_t utcOffset_;
};

}  // namespace engine

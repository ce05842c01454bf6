#pragma once

#include <chrono>
#include <cstdint>

#include "engine/time/Clock.hpp"

namespace engine {

// A wall clock that starts at a chosen local time and runs on at the real rate, whatever the frames
// do (a stalled frame loses no time): the window program's --clock, so a farm can be played on any
// day and at any hour. Elapsed time comes from the steady clock, so changes to the computer's
// calendar do not move it.
class StartedClock final : public Clock {
  public:
    using Steady = std::chrono::steady_clock;

    StartedClock(DateTime startLocal, int64_t utcOffsetSeconds, Steady::time_point startedAt = Steady::now())
        : start_(startLocal), utcOffset_(utcOffsetSeconds), startedAt_(startedAt) {}

    [[nodiscard]] DateTime nowLocal() const override { return at(Steady::now()); }
    [[nodiscard]] DateTime nowUtc() const override { return nowLocal().addSeconds(-utcOffset_); }

    // The local time at a moment of the steady clock (whole seconds since the start, fractions dropped).
    [[nodiscard]] DateTime at(Steady::time_point moment) const {
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(moment - startedAt_).count();
        return start_.addSeconds(elapsed < 0 ? 0 : elapsed);
    }

  private:
    DateTime start_;
    int64_t utcOffset_;
    Steady::time_point startedAt_;
};

}  // namespace engine

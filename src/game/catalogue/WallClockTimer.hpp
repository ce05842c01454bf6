#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/services/Saturating.hpp"
#include "engine/time/DateTime.hpp"

namespace game {

// The timer of everything that grows or is made on the farm: a stored start (local time) and a total
// in whole seconds, so time goes on while the game is closed. The elapsed time is the whole seconds of
// the difference between now and the start; the timer is finished only once more than its total has
// passed. Finishing it now moves the start ten days back.
struct WallClockTimer {
    static constexpr int64_t kFinishNowDays = 10;

    engine::DateTime start;
    int32_t totalSeconds = 0;

    // Whole seconds from `from` to `to`, within the 32-bit range of the game's durations.
    [[nodiscard]] static constexpr int32_t SecondsBetween(engine::DateTime from, engine::DateTime to) {
        return engine::sat::clamp(engine::DateTime::secondsBetween(from, to));
    }

    [[nodiscard]] constexpr int32_t Elapsed(engine::DateTime now) const { return SecondsBetween(start, now); }
    // Whole seconds from now until the end (negative once it is over).
    [[nodiscard]] constexpr int32_t Remaining(engine::DateTime now) const {
        return SecondsBetween(now, start.addSeconds(totalSeconds));
    }
    [[nodiscard]] constexpr bool Finished(engine::DateTime now) const {
        return IsOver(Elapsed(now), totalSeconds);
    }
    // The count-down, as an object shows it and the timeline lists it: the whole seconds left, from the
    // total at the start down to 0, and 0 once finished (the second at 0 is the one the rule waits).
    [[nodiscard]] constexpr int32_t CountDown(engine::DateTime now) const {
        return Finished(now) ? 0 : std::max(Remaining(now), 0);
    }
    // The rule itself, for code that has the elapsed seconds already.
    [[nodiscard]] static constexpr bool IsOver(int32_t elapsed, int32_t total) { return elapsed > total; }
    // The same timer finished now.
    [[nodiscard]] constexpr WallClockTimer FinishedNow() const {
        return {start.addDays(-kFinishNowDays), totalSeconds};
    }
};

}  // namespace game

#pragma once

#include "engine/time/Clock.hpp"
#include "engine/time/DateTime.hpp"

namespace game {

// The minutes, with fractions, from 1970-01-01 00:00:00 UTC to now: the weather and the clouds time
// their changes by it.
class WeatherClock {
  public:
    static constexpr engine::DateTime Jan1st1970 = engine::DateTime::fromSecondsSinceEpoch(0);

    [[nodiscard]] static double MinutesNow(const engine::Clock& clock) {
        return static_cast<double>(engine::DateTime::secondsBetween(Jan1st1970, clock.nowUtc())) / 60.0;
    }
    // Minutes since `saved`; a saved time in the future (the clock was set back) is moved to now first,
    // so the wait starts over instead of freezing until the clock catches up.
    [[nodiscard]] static double MinutesSince(double& saved, double now) {
        if (saved > now) saved = now;
        return now - saved;
    }
};

}  // namespace game

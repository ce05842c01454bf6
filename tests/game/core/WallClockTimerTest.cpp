/*
 * Checks a timer made of a start time and a length in seconds, which is asked about a given moment
 * and keeps no running state. The tests cover its edges: a clock before the start, the exact end,
 * a forced finish, and spans too long for 32 bits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/catalogue/WallClockTimer.hpp"

namespace {

using engine::DateTime;
using game::WallClockTimer;

// Half a minute before midnight, so the longer cases cross into another day.
const DateTime kStart = *DateTime::parse("2026-12-24 23:59:30");

TEST(WallClockTimer, IsFinishedOnlyOnceMoreThanItsTotalHasPassed) {
    const WallClockTimer timer{kStart, 120};
    struct Case {
        int64_t after;
        int32_t elapsed;
        int32_t remaining;
        bool finished;
        int32_t countDown;  // what the object's count-down and the timeline show
    };
    // Elapsed and Remaining keep their sign, while CountDown stops at 0 but may exceed the total.
    // Three days and a second give 259201 elapsed and 120 - 259201 = -259081 remaining.
    const Case cases[] = {
        {-5, -5, 125, false, 125},  // a clock set back before the start
        {0, 0, 120, false, 120},
        {119, 119, 1, false, 1},
        {120, 120, 0, false, 0},  // exactly the total is not yet over
        {121, 121, -1, true, 0},
        {86400 * 3 + 1, 259201, -259081, true, 0},  // across days and the turn of the year
    };
    for (const Case& c : cases) {
        const DateTime now = kStart.addSeconds(c.after);
        EXPECT_EQ(timer.Elapsed(now), c.elapsed) << c.after;
        EXPECT_EQ(timer.Remaining(now), c.remaining) << c.after;
        EXPECT_EQ(timer.Finished(now), c.finished) << c.after;
        EXPECT_EQ(timer.CountDown(now), c.countDown) << c.after;
    }
}

TEST(WallClockTimer, FinishingNowMovesTheStartTenDaysBack) {
    // 72 hours are three days, so a start ten days back lies well past the end.
    const WallClockTimer timer{kStart, 72 * 3600};
    const WallClockTimer done = timer.FinishedNow();
    EXPECT_EQ(done.start.toText(), "2026-12-14 23:59:30");
    EXPECT_EQ(done.totalSeconds, timer.totalSeconds);
    EXPECT_FALSE(timer.Finished(kStart));
    EXPECT_TRUE(done.Finished(kStart));
}

TEST(WallClockTimer, DurationsStayWithinTheirThirtyTwoBits) {
    const WallClockTimer timer{kStart, std::numeric_limits<int32_t>::max()};
    // About 12.6 billion seconds, held at the 32-bit maximum. That equals the total without
    // exceeding it, so the timer never counts as finished.
    const DateTime farFuture = kStart.addDays(400 * 365);
    EXPECT_EQ(timer.Elapsed(farFuture), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(timer.Finished(farFuture));
    const WallClockTimer late{farFuture, 0};
    EXPECT_EQ(late.Elapsed(kStart), std::numeric_limits<int32_t>::min());
}

}  // namespace

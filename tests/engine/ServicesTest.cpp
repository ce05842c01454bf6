/*
 * Checks small services that need no scene: the queue that brings work to the main thread,
 * calendar times and clocks, sums that stop at their limits, UTF-8 checks and seeded random draws.
 * The tests share no state. The clocks are moved by hand or asked about a given moment, so no test
 * waits for real time to pass.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Log.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/services/Random.hpp"
#include "engine/services/Saturating.hpp"
#include "engine/services/Utf8.hpp"
#include "engine/time/DateTime.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/time/StartedClock.hpp"

namespace {

TEST(MainThreadQueue, WorkFromManyThreadsRunsOnceEachInTheOrderOfEachThread) {
    engine::Log log;
    engine::MainThreadQueue queue(log);
    constexpr int kThreads = 8;
    constexpr int kEach = 2000;
    // One list per posting thread, all made before the threads start. The lists are filled by the
    // queued work, which runs where drain() is called, so they need no lock although many threads
    // post.
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Holds the threads back until all exist, so that their posts overlap.
            while (!go)
                std::this_thread::yield();
            // The thread's number and the counter are copied into the work, since both will have
            // moved on by the time it runs.
            for (int i = 0; i < kEach; ++i)
                queue.post([&seen, t, i] { seen[static_cast<size_t>(t)].push_back(i); });
        });
    }
    go = true;
    // The main thread drains while the others are still adding.
    int drains = 0;
    // The bound keeps lost work from hanging the test; normally the loop ends once all 8 x 2000 =
    // 16000 entries are in.
    while (drains < 100000) {
        queue.drain();
        ++drains;
        size_t total = 0;
        for (const auto& s : seen)
            total += s.size();
        if (total == kThreads * kEach) break;
    }
    for (auto& th : threads)
        th.join();
    // Takes in whatever was posted after the loop gave up; after the joins nobody can add more.
    queue.drain();
    // A length of 2000 with the value i at each place i means that nothing was lost, doubled or
    // out of order within a thread.
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<size_t>(kEach));
        for (int i = 0; i < kEach; ++i)
            ASSERT_EQ(s[static_cast<size_t>(i)], i);
    }
    EXPECT_EQ(queue.pending(), 0U);
}

TEST(MainThreadQueue, WorkQueuedWhileDrainingWaitsForTheNextDrain) {
    engine::Log log;
    engine::MainThreadQueue queue(log);
    int runs = 0;
    // The inner post arrives while the outer work runs. Were it served in the same drain, work
    // that posts itself again would keep that drain from ending.
    queue.post([&] {
        ++runs;
        queue.post([&] { ++runs; });
    });
    queue.drain();
    EXPECT_EQ(runs, 1);
    queue.drain();
    EXPECT_EQ(runs, 2);
}

TEST(DateTime, TextFormReadsBackToTheSecond) {
    const auto t = engine::DateTime::parse("2026-02-28 23:59:58");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->toText(), "2026-02-28 23:59:58");
    // Two seconds carry through minute, hour, day and month. February has 28 days in 2026 and 29
    // in 2024, as the next check shows.
    EXPECT_EQ(t->addSeconds(2).toText(), "2026-03-01 00:00:00");
    EXPECT_EQ(engine::DateTime::parse("2024-02-28 12:00:00")->addDays(1).toText(), "2024-02-29 12:00:00");
    // Each text breaks one rule: a day or month that does not exist, a missing digit, hour 24, no
    // seconds, or a letter among the digits.
    for (const char* bad :
         {"", "2026-02-30 10:00:00", "2026-13-01 10:00:00", "2026-1-01 10:00:00", "26-01-01 10:00:00",
          "2026-01-01 24:00:00", "2026-01-01 10:00", "2026-01-01 10:00:0x"}) {
        EXPECT_FALSE(engine::DateTime::parse(bad)) << bad;
    }
}

TEST(DateTime, WholeSecondsBetweenTimesAcrossDayMonthAndYearBoundaries) {
    struct Case {
        const char* from;
        const char* to;
        int64_t seconds;
    };
    const Case cases[] = {
        {"2026-12-22 10:00:00", "2026-12-22 10:02:01", 121},
        {"2026-12-31 23:59:30", "2027-01-01 00:00:30", 60},
        {"2026-01-31 22:00:00", "2026-02-01 02:00:00", 4 * 3600},
        {"2024-02-28 00:00:00", "2024-03-01 00:00:00", 2 * 86400},  // a leap year
        {"2026-02-28 00:00:00", "2026-03-01 00:00:00", 86400},
        {"2026-03-29 01:30:00", "2026-03-29 03:30:00", 7200},  // calendar time as written, no clock change
        {"2026-05-01 08:00:00", "2026-04-30 08:00:00", -86400},
    };
    for (const Case& c : cases) {
        const auto a = engine::DateTime::parse(c.from);
        const auto b = engine::DateTime::parse(c.to);
        // Counted from the first time to the second, so a later first time gives a negative
        // number, as in the last case. For the first case, 10:00:00 to 10:02:01 is 2 x 60 + 1 =
        // 121.
        EXPECT_EQ(engine::DateTime::secondsBetween(*a, *b), c.seconds) << c.from << " -> " << c.to;
    }
    // The first day of 1970 was a Thursday, and its number is 4.
    const auto thursday = engine::DateTime::parse("1970-01-01 12:00:00");
    EXPECT_EQ(thursday->dayOfWeek(), 4);
}

TEST(ManualClock, SixtyFramesMoveItByOneSecond) {
    engine::ManualClock clock(*engine::DateTime::parse("2026-12-22 10:00:00"));
    // One sixtieth has no exact double, so sixty of them may add up to slightly less than 1. The
    // clock must still show the full second at the sixtieth frame, and not a frame early in the
    // next round.
    for (int i = 0; i < 60; ++i)
        clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.nowLocal().toText(), "2026-12-22 10:00:01");
    for (int i = 0; i < 59; ++i)
        clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.nowLocal().toText(), "2026-12-22 10:00:01");
    clock.shift(86400);
    EXPECT_EQ(clock.nowLocal().toText(), "2026-12-23 10:00:01");
}

TEST(StartedClock, RunsOnFromItsStartInWholeSeconds) {
    const auto startedAt = engine::StartedClock::Steady::now();
    // The 3600 is how many seconds local time is ahead of UTC. The steady moment of the start is
    // passed in, so at() can be asked about any later moment.
    const engine::StartedClock clock(*engine::DateTime::parse("2027-01-01 23:59:30"), 3600, startedAt);
    using std::chrono::milliseconds;
    EXPECT_EQ(clock.at(startedAt).toText(), "2027-01-01 23:59:30");
    EXPECT_EQ(clock.at(startedAt + milliseconds(999)).toText(), "2027-01-01 23:59:30");
    // Part seconds are cut off, not rounded: 45.5 s counts as 45, and 23:59:30 plus 45 s is
    // 00:00:15 the next day.
    EXPECT_EQ(clock.at(startedAt + milliseconds(45'500)).toText(), "2027-01-02 00:00:15");
    // A moment before the start (a steady clock read on another core) is the start, never earlier.
    EXPECT_EQ(clock.at(startedAt - milliseconds(10)).toText(), "2027-01-01 23:59:30");
    // Read a moment apart, the two may straddle a second.
    const int64_t offset = engine::DateTime::secondsBetween(clock.nowUtc(), clock.nowLocal());
    EXPECT_NEAR(offset, 3600, 1);
}

TEST(Saturating, SumsStopAtTheLimits) {
    constexpr int32_t max = INT32_MAX;
    constexpr int32_t min = INT32_MIN;
    EXPECT_EQ(engine::sat::add(max - 5, 10), max);
    EXPECT_EQ(engine::sat::add(min + 5, -10), min);
    EXPECT_EQ(engine::sat::sub(min, 1), min);
    // The product is 4,900,000,000, more than twice the largest 32-bit value.
    EXPECT_EQ(engine::sat::mul(70000, 70000), max);
    EXPECT_EQ(engine::sat::add(2000, 85), 2085);
    int32_t gold = max - 1;
    // Changes the variable in place: one below the limit plus 3 stops at the limit.
    engine::sat::addTo(gold, 3);
    EXPECT_EQ(gold, max);
}

TEST(Utf8, OnlyWellFormedTextIsValid) {
    // Covers the empty text and characters of one, three and four bytes, up to the last code
    // point, U+10FFFF.
    for (const char* good : {"", "Wheat", "G\xE1\xBA\xA5u", "\xF0\x9F\xAA\x93", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(engine::validUtf8(good)) << good;
    for (const char* bad : {
             "\xFF",              // no lead byte
             "\x80",              // a continuation alone
             "Wh\xC3",            // cut short
             "\xE2\x82",          // cut short
             "a\xE2\x28\xA1",     // a continuation missing
             "\xC0\xAF",          // an overlong "/"
             "\xE0\x80\xAF",      // overlong
             "\xED\xA0\x80",      // a surrogate
             "\xF4\x90\x80\x80",  // past U+10FFFF
         }) {
        // The message goes through the excerpt, so a failure does not print the broken bytes
        // themselves.
        EXPECT_FALSE(engine::validUtf8(bad)) << engine::quotedExcerpt(bad);
    }
}

TEST(Utf8, AQuotedExcerptEndsAtACharacterAndNeverQuotesBadBytes) {
    EXPECT_EQ(engine::quotedExcerpt("Cow Feed"), "\"Cow Feed\"");
    const std::string long39 = std::string(39, 'a');
    // The 39 letters and the first byte of the two-byte character make 40. The excerpt ends before
    // that character instead of quoting half of it.
    EXPECT_EQ(engine::quotedExcerpt(long39 + "\xC3\xA9xyz"), "\"" + long39 + "\"");
    // A single bad byte replaces the whole excerpt, and the replacement carries no quotation
    // marks.
    EXPECT_EQ(engine::quotedExcerpt("Tr\xFFue"), "(not UTF-8 text)");
}

TEST(Random, SameSeedSameDrawsAndRangesAreInclusive) {
    engine::Random a(42);
    engine::Random b(42);
    bool sawMin = false;
    bool sawMax = false;
    for (int i = 0; i < 1000; ++i) {
        // Each round takes one draw from both generators, so they stay in step and must agree a
        // thousand times.
        const int32_t x = a.range(1, 3);
        ASSERT_EQ(x, b.range(1, 3));
        ASSERT_GE(x, 1);
        ASSERT_LE(x, 3);
        sawMin = sawMin || x == 1;
        sawMax = sawMax || x == 3;
    }
    // Both ends turning up shows that the range includes 1 and 3.
    EXPECT_TRUE(sawMin && sawMax);
    // Equal ends are allowed and leave one possible value.
    EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace

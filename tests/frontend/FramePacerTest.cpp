// Presents come at most once a display period, whatever the renderer's vsync flag says; a vsync is
// trusted only when presents really wait for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontend/FramePacer.hpp"

namespace {

using frontend::FramePacer;

// A loop that presents every turn; a present returns at once, or at the next refresh when the
// display really waits (vblanks every `refresh` seconds). Returns the times the presents began.
std::vector<double> run(FramePacer& pacer, int presents, double work, double refresh = 0.0) {
    std::vector<double> starts;
    double now = 0.0;
    for (int i = 0; i < presents; ++i) {
        now += work;
        now += pacer.waitBeforePresent(now);
        pacer.presentStarts(now);
        starts.push_back(now);
        if (refresh > 0.0) now = (static_cast<int>(now / refresh) + 1) * refresh;
        pacer.presented(now);
    }
    return starts;
}

double shortestGap(const std::vector<double>& starts, size_t from = 1) {
    double gap = 1e9;
    for (size_t i = std::max<size_t>(from, 1); i < starts.size(); ++i)
        gap = std::min(gap, starts[i] - starts[i - 1]);
    return gap;
}

TEST(FramePacer, ARendererWithoutVsyncPresentsOnceAPeriodAtMost) {
    FramePacer pacer(false, 60);
    const std::vector<double> starts = run(pacer, 120, 0.002);
    EXPECT_GE(shortestGap(starts), 1.0 / 60 - 1e-9);
    // Over two seconds of presents, 60 a second.
    EXPECT_NEAR(starts.back() - starts.front(), 119.0 / 60, 1e-6);
    EXPECT_FALSE(pacer.trustsVsync());
}

TEST(FramePacer, AVsyncThatDoesNotWaitIsFoundOutAndThenPaced) {
    FramePacer pacer(true, 60);
    EXPECT_TRUE(pacer.watching());
    const std::vector<double> starts = run(pacer, 120, 0.001);
    EXPECT_FALSE(pacer.trustsVsync());
    EXPECT_FALSE(pacer.watching());
    EXPECT_GE(shortestGap(starts, FramePacer::kWatched + 1), 1.0 / 60 - 1e-9);
}

TEST(FramePacer, ARealVsyncIsTrustedAndKeepsEveryRefresh) {
    FramePacer pacer(true, 60);
    const std::vector<double> starts = run(pacer, 90, 0.004, 1.0 / 60);
    EXPECT_TRUE(pacer.trustsVsync());
    EXPECT_DOUBLE_EQ(pacer.waitBeforePresent(starts.back() + 0.001), 0.0);
    // No refresh was missed while it was watched.
    EXPECT_NEAR(starts.back() - starts.front(), 89.0 / 60, 0.01);
}

TEST(FramePacer, ADriverThrottlingAboveTheDisplayRateIsNotTrusted) {
    // About 63 presents a second on a 60 Hz display: close, but more than the display shows.
    FramePacer pacer(true, 60);
    run(pacer, 60, 0.001, 1.0 / 63);
    EXPECT_FALSE(pacer.trustsVsync());
}

TEST(FramePacer, TheDisplaysRateSetsThePeriodAndATurnWithoutAPresentRestsItOut) {
    FramePacer pacer(false, 144);
    EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 144);
    pacer.setRefreshRate(0);
    EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 60);
    EXPECT_NEAR(pacer.waitAfterTurn(1.0, 1.005), 1.0 / 60 - 0.005, 1e-12);
    EXPECT_DOUBLE_EQ(pacer.waitAfterTurn(1.0, 1.02), 0.0);
    // A present goes at once when a period has passed since the last began, and the next one waits
    // for a period after it, however late that one started.
    EXPECT_DOUBLE_EQ(pacer.waitBeforePresent(5.0), 0.0);
    pacer.presentStarts(6.0);
    EXPECT_NEAR(pacer.waitBeforePresent(6.001), 1.0 / 60 - 0.001, 1e-12);
    EXPECT_DOUBLE_EQ(pacer.waitBeforePresent(6.02), 0.0);
}

}  // namespace

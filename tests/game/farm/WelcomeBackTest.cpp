/*
 * Feeds hand-made timelines to AwayReport::Make, with the seconds the player was away and the
 * truck's gold, and checks the rows, texts and totals that come back. The ready and running
 * helpers build the entries, and rowsOf cuts the report down to the fields that the Expected list
 * compares. Later tests cover the cases that must give an empty report and the wording of
 * durations. No farm is started, so a result depends on nothing but the arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/farm/AwayReport.hpp"
#include "game/farm/TimelineEntry.hpp"

namespace {

using game::AwayReport;
using game::TimelineEntry;

constexpr int32_t kThreeHours = 3 * 3600;

// The default of -1 for secondsReady does not count as ready before the farm was left: the
// animals, trees and truck below use it and are still reported.
TimelineEntry ready(std::string kind, std::string target, std::string product, int32_t count = 1,
                    int32_t secondsReady = -1) {
    TimelineEntry e;
    e.kind = std::move(kind);
    e.target = std::move(target);
    e.product = std::move(product);
    e.ready = true;
    e.count = count;
    e.secondsReady = secondsReady;
    return e;
}

// Leaves ready and count as TimelineEntry sets them, so an entry built here shows the report's
// treatment of a timer that still runs.
TimelineEntry running(std::string kind, std::string target, std::string product, int32_t secondsLeft) {
    TimelineEntry e;
    e.kind = std::move(kind);
    e.target = std::move(target);
    e.product = std::move(product);
    e.secondsLeft = secondsLeft;
    return e;
}

struct Expected {
    std::string kind;
    std::string target;
    int32_t count;
};

// Keeps the report's row order, which the comparison therefore checks too. Text and icon are
// dropped here and checked apart.
std::vector<Expected> rowsOf(const AwayReport& report) {
    std::vector<Expected> rows;
    for (const AwayReport::Row& row : report.rows)
        rows.push_back({row.kind, row.target, row.count});
    return rows;
}

// Comparing two vectors of Expected needs this operator. It is found because it shares the unnamed
// namespace with the struct.
bool operator==(const Expected& a, const Expected& b) {
    return a.kind == b.kind && a.target == b.target && a.count == b.count;
}

// What a farm with a bit of everything ready reports: one row a crop (two sweeps of wheat on six plots
// in all), one a product in each pen, one a machine whatever it made, and the truck with its gold.
TEST(AwayReport, GroupsWhatBecameReadyAndCountsIt) {
    // Grouped rows take the target of their first entry and add up the counts. Wheat gives plot:0
    // with 4 + 2 = 6, and machine:2 gives 2 + 1 = 3 although it made two products. The eggs and
    // the milk stay apart.
    const std::vector<TimelineEntry> farm = {
        ready("plot", "plot:0", "Wheat", 4, 600),
        ready("plot", "plot:7", "Wheat", 2, 60),
        ready("plot", "plot:4", "Corn", 1, 30),
        ready("animal", "animal:0:0", "Egg"),
        ready("animal", "animal:0:1", "Egg"),
        ready("animal", "animal:0:2", "Egg"),
        ready("animal", "animal:1:0", "Milk"),
        ready("machine", "machine:2", "Bread", 2),
        ready("machine", "machine:2", "Wafers"),
        ready("tree", "tree:0", "Apple"),
        ready("tree", "tree:3", "Apple"),
        ready("truck", "truck", "Gold"),
        running("plot", "plot:9", "Carrot", 700),
        running("machine", "machine:2", "Bread", 900),
        running("piece", "@1.00,2.00", "Rock", 200),
    };
    const AwayReport report = AwayReport::Make(farm, kThreeHours, 120);
    const std::vector<Expected> expected = {
        {"plot", "plot:0", 6},       {"plot", "plot:4", 1},       {"animal", "animal:0:0", 3},
        {"animal", "animal:1:0", 1}, {"machine", "machine:2", 3}, {"tree", "tree:0", 2},
        {"truck", "truck", 120},
    };
    EXPECT_EQ(rowsOf(report), expected);
    EXPECT_EQ(report.rows[0].text, "Wheat on 6 plots");
    EXPECT_EQ(report.rows[1].text, "Corn on 1 plot");
    EXPECT_EQ(report.rows[0].icon, "icon:Wheat");
    EXPECT_EQ(report.rows[6].text, "The truck is back with 120 gold");
    // A leftover piece is no timer of the player's.
    EXPECT_EQ(report.running, 2);
    // The rock has the shortest time left, 200 seconds, but is passed over. Of the two that count,
    // the carrot with 700 seconds comes before the bread with 900.
    ASSERT_TRUE(report.next.has_value());
    EXPECT_EQ(report.next->target, "plot:9");
    EXPECT_EQ(report.AwayText(), "You were away for 3 h 00 min. Meanwhile:");
}

// Nothing to tell: the board is empty, whatever still runs.
TEST(AwayReport, TellsNothingWhenNothingBecameReadyOrTheFarmWasLeftAMoment) {
    struct Case {
        const char* what;
        std::vector<TimelineEntry> farm;
        int32_t away;
    };
    // Each case breaks one condition. In the fourth, the wheat has been ready for 10805 seconds
    // and the player away for 10800, so it was ripe five seconds before leaving.
    const std::vector<Case> cases = {
        {"a minute away", {ready("plot", "plot:0", "Wheat", 6, 30)}, 60},
        {"just under ten minutes", {ready("truck", "truck", "Gold")}, AwayReport::kLeastAwaySeconds - 1},
        {"only what runs", {running("plot", "plot:0", "Wheat", 300)}, kThreeHours},
        {"ready before the farm was left",
         {ready("plot", "plot:0", "Wheat", 6, kThreeHours + 5)},
         kThreeHours},
        {"a clock set back", {ready("plot", "plot:0", "Wheat", 6, 0)}, -kThreeHours},
    };
    for (const Case& c : cases) {
        const AwayReport report = AwayReport::Make(c.farm, c.away, 50);
        EXPECT_TRUE(report.Empty()) << c.what;
    }
    // The limit itself already reports, while one second less, tested above, does not.
    const AwayReport ten =
        AwayReport::Make({ready("truck", "truck", "Gold")}, AwayReport::kLeastAwaySeconds, 5);
    EXPECT_FALSE(ten.Empty()) << "ten minutes away";
}

TEST(AwayReport, SaysHowLongInTheLargestUnits) {
    // Smaller units are cut off, not rounded: 3599 seconds is 59 min. Minutes after an hour take
    // two digits, and days do not turn into a larger unit.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {600, "10 min"},           {3599, "59 min"},
        {3600, "1 h 00 min"},      {3 * 3600 + 300, "3 h 05 min"},
        {86400 + 7200, "1 d 2 h"}, {40 * 86400, "40 d 0 h"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(AwayReport::Duration(seconds), text) << seconds;
}

}  // namespace

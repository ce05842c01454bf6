/*
 * Feeds made-up turns of the display loop to a frame report and compares its text, first straight
 * from describe and then as read back from the file it keeps. The times are passed in, so the test
 * waits for nothing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/FrameReport.hpp"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

constexpr double kPeriod = 1.0 / 60.0;

TEST(FrameReport, CountsThePresentingTurnsWorkAndTheLateOnes) {
    app::FrameReport report("unused");
    const app::FrameReport::Kept kept{3, 2, 1};
    EXPECT_EQ(report.describe(2.5, kept),
              "at 2.500\nturns 0\npresents 0\nwork_ms 0.0\nlate 0\npictures_bytes 3\ntexts_bytes 2\n"
              "screen_copies_bytes 1\n");
    const fs::path dir = fs::temp_directory_path() / ("tillhaven-frames-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    app::FrameReport written(dir / "frames");
    // A turn that presents nothing adds no work; one longer than the display's period is late.
    written.turn(100.0, 0.004, true, kPeriod, kept);
    // This turn takes 50 ms but presents nothing, so it counts as a turn and adds neither work nor
    // a late one.
    written.turn(100.2, 0.050, false, kPeriod, kept);
    // 20 ms is over the period of about 16.7 ms: this is the one late turn.
    written.turn(100.4, 0.020, true, kPeriod, kept);
    // Written at the first turn, and again only once a second has passed.
    EXPECT_TRUE(
        contents(dir / "frames").starts_with("at 100.000\nturns 1\npresents 1\nwork_ms 4.0\nlate 0\n"));
    // A full second after the first write, so the file is written again with all four turns: 4 +
    // 20 + 2 = 26 ms of work over three presents.
    written.turn(101.0, 0.002, true, kPeriod, kept);
    EXPECT_EQ(contents(dir / "frames"),
              "at 101.000\nturns 4\npresents 3\nwork_ms 26.0\nlate 1\npictures_bytes 3\ntexts_bytes 2\n"
              "screen_copies_bytes 1\n");
    // No frames.new may be left beside the finished report.
    EXPECT_FALSE(fs::exists(dir / "frames.new"));
    fs::remove_all(dir);
}

}  // namespace

/*
 * Adds up loop turns and, about once a second, replaces a small text file with the totals so far.
 * Turns that present nothing count as turns but add no work time.
 */
#include "app/FrameReport.hpp"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace app {

std::string FrameReport::describe(double now, const Kept& kept) const {
    char at[32];
    std::snprintf(at, sizeof at, "%.3f", now);
    char work[32];
    std::snprintf(work, sizeof work, "%.1f", workSeconds_ * 1000.0);
    return "at " + std::string(at) + "\nturns " + std::to_string(turns_) + "\npresents " +
           std::to_string(presents_) + "\nwork_ms " + work + "\nlate " + std::to_string(late_) +
           "\npictures_bytes " + std::to_string(kept.pictures) + "\ntexts_bytes " +
           std::to_string(kept.texts) + "\nscreen_copies_bytes " + std::to_string(kept.screenCopies) + '\n';
}

void FrameReport::turn(double now, double workSeconds, bool presented, double period, const Kept& kept) {
    ++turns_;
    if (presented) {
        ++presents_;
        workSeconds_ += workSeconds;
        if (workSeconds > period) ++late_;
    }
    // writtenAt_ starts one period below zero, so a first turn at 0 already writes.
    if (now - writtenAt_ < kEverySeconds) return;
    // Set before the write, so a failed one is tried again a period later, not on the next turn.
    writtenAt_ = now;
    const std::filesystem::path fresh = file_.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        out << describe(now, kept);
        if (!out) return;
    }
    std::error_code ignored;
    std::filesystem::rename(fresh, file_, ignored);
}

}  // namespace app

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/time/DateTime.hpp"

namespace app {

// Which renderer draws the window: the best the machine has, or one asked for by name.
enum class RendererOption { Best, Software, Accelerated };

// What the player (or a test) asked for on the command line.
struct Options {
    bool headless = false;
    std::string script;  // a file, or "-" for standard input
    std::optional<std::filesystem::path> dataDir;
    // The local time the game's clock starts at: headless the script moves it on, in the window it
    // runs at the real rate. Empty: the computer's clock.
    std::optional<engine::DateTime> clock;
    uint64_t seed = 0;
    bool seedGiven = false;
    // The language code asked for ("vi"); empty: the desktop's locale.
    std::string lang;
    // --export-xml DIR, --import-xml DIR [--force]: the saved farm as documents, instead of a game.
    std::optional<std::filesystem::path> exportXml;
    std::optional<std::filesystem::path> importXml;
    // --export-journal FILE: the saved farm's book as a CSV table, instead of a game.
    std::optional<std::filesystem::path> exportJournal;
    bool force = false;
    bool verbose = false;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    // --size was given: the window opens at it, whatever size it had when it was last closed.
    bool sizeGiven = false;
    // The sizes a window may have: no screen is larger, and a screenshot of 20000x20000 would take
    // gigabytes.
    static constexpr int kSmallestWidth = 320;
    static constexpr int kSmallestHeight = 200;
    static constexpr int kLargestSide = 8192;
    [[nodiscard]] static bool isWindowSize(int w, int h) {
        return w >= kSmallestWidth && h >= kSmallestHeight && w <= kLargestSide && h <= kLargestSide;
    }
    RendererOption renderer = RendererOption::Best;
    // --report-targets FILE: the window keeps in FILE where its visible controls are (for its tests).
    std::optional<std::filesystem::path> reportTargets;
    // --report-frames FILE: the window keeps in FILE how it has drawn so far (for the benchmarks).
    std::optional<std::filesystem::path> reportFrames;
    // --no-autosave, --no-hints, --no-notifications: the game's features the player turned off.
    std::set<std::string, std::less<>> switchedOff;
    bool help = false;
    bool version = false;
};

struct ParsedCommandLine {
    Options options;
    std::string error;  // empty when the line was understood
};

[[nodiscard]] ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
[[nodiscard]] std::string usageText();

}  // namespace app

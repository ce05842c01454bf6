/*
 * Keeps the command line's options in one table, with the usage lines that refer to them by name.
 * The usages hold bare names, and spelled() fills in each option's argument from its row through a
 * callback, so the caller decides on the markup, as the manual page does with bold and italic.
 */
#include "app/OptionTable.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace app {
namespace {

// The words are parted by single spaces, and an option must be written exactly as in its row, with
// brackets only around the whole word. Literals split over two lines are joined as they are, so
// the first part needs its space at the end. The rows for the two reports, help and version appear
// in none of these lines.
constexpr std::array<std::string_view, 3> kUsages{
    "[--data-dir] [--fullscreen] [--size] [--renderer] [--clock] [--lang] [--verbose] [--no-autosave] "
    "[--no-hints] [--no-notifications]",
    "--export-xml | --import-xml [--force] | --export-journal [--data-dir]",
    "--headless --script [--data-dir] [--clock] [--seed] [--size] [--lang]",
};

// The manual page lists the options in this order. An empty second field marks an option without
// an argument, and to_array counts the rows itself.
constexpr auto kRows = std::to_array<OptionTable::Row>({
    {"--data-dir", "DIR", "where the farm is kept (default: $XDG_DATA_HOME/tillhaven)"},
    {"--fullscreen", "", "start in full screen this time (F11 switches; the window opens as it was left)"},
    {"--size", "WxH",
     "the window's size in pixels this time (default: as it was left, 1280x720 at first; at least "
     "320x200); headless, the size of the screen that screenshots are drawn at"},
    {"--renderer", "software|accelerated",
     "draw with SDL's software renderer or the accelerated (graphics card) one (default: the quicker "
     "of the two here)"},
    {"--clock", "TIME",
     "the local date and time, as \"YYYY-MM-DD HH:MM:SS\", that the game's clock starts at (default: "
     "now); in the window it runs on from there in real time, headless the script moves it"},
    {"--lang", "CODE",
     "the language of the game's texts this time: vi, ko, ru, de, id (or in) or ar; any other gives "
     "English (default: the one chosen in the settings, else the desktop's locale)"},
    {"--verbose", "", "also write the log to standard error"},
    {"--no-autosave", "",
     "this time, save the farm only when leaving it and on quitting, not every minute, whatever the "
     "settings say"},
    {"--no-hints", "",
     "this time, no first-play hints and no floating +N figures, whatever the settings say"},
    {"--no-notifications", "",
     "this time, no desktop notices of ready things while the window is in the background, whatever the "
     "settings say"},
    {"--export-xml", "DIR", "write the saved farm as its XML documents into DIR, then end"},
    {"--import-xml", "DIR",
     "read a farm's XML documents from DIR into the data folder's save, then end; it refuses to write "
     "over a saved farm"},
    {"--force", "", "with --import-xml: replace the saved farm, keeping a copy of it in the data folder"},
    {"--export-journal", "FILE",
     "write the saved farm's book (what it sold, harvested, made, bought and reached) into FILE as a "
     "CSV table for a spreadsheet, then end"},
    {"--headless", "", "run without a window, playing the script given with --script"},
    {"--script", "FILE", "the play script that --headless plays; - reads it from standard input"},
    {"--seed", "N",
     "the seed of every random draw (rain, clouds, gifts, fireworks), so a run repeats exactly"},
    {"--report-targets", "FILE",
     "for tests of the window: keep in FILE where the visible controls are on the screen"},
    {"--report-frames", "FILE",
     "for benchmarks of the window: keep in FILE how many frames it presented, the work they took and "
     "what the pictures, texts and copies of the screen keep"},
    {"--help", "", "print this help and end (-h as well); with --headless, the play script's commands too"},
    {"--version", "", "print the game's version and end"},
});

}  // namespace

// The span points at a constant that lasts as long as the program, so callers may keep it.
std::span<const std::string_view> OptionTable::usages() {
    return kUsages;
}

std::span<const OptionTable::Row> OptionTable::rows() {
    return kRows;
}

// "[--size]" loses its brackets, is found as --size, becomes for instance "--size WxH" and gets
// them back: "[--size WxH]". A word with no row, such as "|", passes through unchanged.
std::string OptionTable::spelled(std::string_view usage,
                                 const std::function<std::string(const Row&)>& option) {
    std::string text;
    while (!usage.empty()) {
        const std::size_t space = usage.find(' ');
        std::string_view token = usage.substr(0, space);
        // The last word has no space after it, so the rest becomes empty and the loop ends.
        usage = space == std::string_view::npos ? std::string_view() : usage.substr(space + 1);
        const bool optional = token.starts_with('[') && token.ends_with(']');
        if (optional) token = token.substr(1, token.size() - 2);
        const Row* row = find(token);
        const std::string spelled = row != nullptr ? option(*row) : std::string(token);
        text += (text.empty() ? "" : " ") + (optional ? "[" + spelled + "]" : spelled);
    }
    return text;
}

// Needs the full name, dashes included; the result points into the table, or is null for a word
// that is no option, which spelled() relies on.
const OptionTable::Row* OptionTable::find(std::string_view name) {
    const auto row =
        std::find_if(kRows.begin(), kRows.end(), [name](const Row& r) { return r.name == name; });
    return row == kRows.end() ? nullptr : &*row;
}

}  // namespace app

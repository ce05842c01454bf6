#include "app/CommandLine.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "engine/services/DeviceLocale.hpp"

namespace app {
namespace {

// The features a player may turn off, each with its --no-NAME option.
constexpr std::array<std::string_view, 3> kFeatures{"autosave", "hints", "notifications"};

// No screen is larger; a screenshot of 20000x20000 would take gigabytes.
constexpr int kLargestSide = 8192;

template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

std::string usageText() {
    return "Usage:\n"
           "  tillhaven [--data-dir DIR] [--fullscreen] [--size WxH] [--renderer software|accelerated]\n"
           "            [--clock \"YYYY-MM-DD HH:MM:SS\"] [--lang CODE] [--verbose] [--no-autosave] "
           "[--no-hints]\n"
           "            [--no-notifications]\n"
           "  tillhaven --export-xml DIR | --import-xml DIR [--force]  [--data-dir DIR]\n"
           "  tillhaven --headless --script FILE [--data-dir DIR] [--clock \"YYYY-MM-DD HH:MM:SS\"] [--seed "
           "N]\n"
           "            [--size WxH] [--lang CODE]\n"
           "\n"
           "  --headless        run without a window, playing the script (FILE, or - for standard input)\n"
           "  --data-dir DIR    where the farm is kept (default: $XDG_DATA_HOME/tillhaven)\n"
           "  --clock TIME      the local date and time the game's clock starts at (default: now); in the\n"
           "                    window it runs on from there in real time, headless the script moves it\n"
           "  --seed N          the seed of every random draw, so a run repeats exactly\n"
           "  --fullscreen      start in full screen (F11 switches)\n"
           "  --size WxH        the window's size in pixels (default 1280x720); headless, the screen's\n"
           "                    size that screenshots are drawn at\n"
           "  --lang CODE       the language of the game's texts (default: the desktop's locale)\n"
           "  --export-xml DIR  write the saved farm's XML documents into DIR, then end\n"
           "  --import-xml DIR  read a farm's XML documents from DIR into the save, then end; --force\n"
           "                    replaces a saved farm, keeping a copy of it in the data folder\n"
           "  --renderer R      draw with SDL's software renderer or the accelerated one (default: the\n"
           "                    quicker of the two here)\n"
           "  --verbose         also write the log to standard error\n"
           "  --no-autosave     save the farm only when leaving it and on quitting, not every minute\n"
           "  --no-hints        no first-play hints and no floating +N figures\n"
           "  --no-notifications  no desktop notices of ready things while the window is in the background\n"
           "  --report-targets FILE  for tests of the window: keep in FILE where the visible controls\n"
           "                    are on the screen\n"
           "  --help, --version\n";
}

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    auto fail = [&parsed](std::string text) {
        parsed.error = std::move(text);
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(o.script)) return fail("--script needs a file (or - for standard input)");
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--clock") {
            if (!value(v)) return fail("--clock needs a time like \"2026-12-24 10:00:00\"");
            o.clock = engine::DateTime::parse(v);
            if (!o.clock) return fail("--clock: \"" + v + "\" is not a time like \"2026-12-24 10:00:00\"");
        } else if (a == "--seed") {
            if (!value(v) || !parseNumber(v, o.seed)) return fail("--seed needs a whole number");
            o.seedGiven = true;
        } else if (a == "--size") {
            const size_t x = (value(v) ? v.find('x') : std::string::npos);
            if (x == std::string::npos || !parseNumber(v.substr(0, x), o.width) ||
                !parseNumber(v.substr(x + 1), o.height) || o.width < 320 || o.height < 200 ||
                o.width > kLargestSide || o.height > kLargestSide) {
                return fail("--size needs a size like 1280x720 (at least 320x200, at most 8192x8192)");
            }
        } else if (a == "--lang") {
            if (!value(v) || (o.lang = engine::DeviceLocale::languageOf(v)).empty()) {
                return fail("--lang needs a language code like vi or de");
            }
        } else if (a == "--export-xml" || a == "--import-xml") {
            if (!value(v) || v.empty()) return fail(a + " needs a folder");
            (a == "--export-xml" ? o.exportXml : o.importXml) = v;
        } else if (a == "--force") {
            o.force = true;
        } else if (a == "--renderer") {
            if (!value(v) || (v != "software" && v != "accelerated")) {
                return fail("--renderer needs software or accelerated");
            }
            o.renderer = v == "software" ? RendererOption::Software : RendererOption::Accelerated;
        } else if (a == "--report-targets") {
            if (!value(v) || v.empty()) return fail("--report-targets needs a file");
            o.reportTargets = v;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a.starts_with("--no-") && std::find(kFeatures.begin(), kFeatures.end(),
                                                       std::string_view(a).substr(5)) != kFeatures.end()) {
            o.switchedOff.insert(a.substr(5));
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            return fail("unknown option " + a);
        }
    }
    if (o.headless && o.script.empty() && !o.help && !o.version)
        return fail("--headless needs --script FILE");
    if (!o.headless && !o.script.empty()) return fail("--script goes with --headless");
    if (o.exportXml && o.importXml) return fail("--export-xml and --import-xml go one at a time");
    if ((o.exportXml || o.importXml) && o.headless) {
        return fail("--export-xml and --import-xml run without --headless");
    }
    if (o.force && !o.importXml) return fail("--force goes with --import-xml");
    if (o.headless && o.reportTargets) return fail("--report-targets goes with the window, not --headless");
    if (o.headless && o.renderer != RendererOption::Best)
        return fail("--renderer goes with the window, not --headless");
    return parsed;
}

}  // namespace app

/*
 * Turns the program's arguments into Options and builds the usage text from OptionTable. Parsing
 * runs in two stages: a loop reads each argument and checks its value, then checks on the finished
 * set refuse options that do not go together, so the order of options does not matter for those.
 * The first problem ends parsing with an error text, and the caller must look at that before using
 * the options.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <cstddef>
#include <string_view>

#include "app/HelpColumns.hpp"
#include "app/OptionTable.hpp"
#include "engine/services/DeviceLocale.hpp"
#include "engine/services/WordWrap.hpp"

namespace app {
namespace {

// A usage's lines after its first start under its options.
constexpr std::size_t kUsageIndent = 12;

// Accepts the text only if the number reaches its end, so "12x" and an empty string fail. For an
// unsigned type a minus sign fails too, and a value too large for T is refused.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

// Both halves come from OptionTable: first the wrapped usage lines, then one help entry for each
// row.
std::string usageText() {
    std::string text = "Usage:\n";
    for (const std::string_view usage : OptionTable::usages()) {
        // An option and its argument stay on one line.
        const std::string line =
            "tillhaven " + OptionTable::spelled(usage, [](const OptionTable::Row& row) {
                return std::string(row.name) +
                       (row.argument.empty() ? "" : HelpColumns::kGlue + std::string(row.argument));
            });
        // Wrapping allows for the deeper indent of the later lines, so the first line, which
        // starts at 2, fits as well.
        text += HelpColumns::indented(engine::WordWrap::lines(line, HelpColumns::kWidth - kUsageIndent), 2,
                                      kUsageIndent);
    }
    text += '\n';
    for (const OptionTable::Row& row : OptionTable::rows())
        text += HelpColumns::entry(
            std::string(row.name) + (row.argument.empty() ? "" : " ") + std::string(row.argument), row.help);
    return text;
}

// An option given twice keeps its last value: "--seed 1 --seed 2" leaves 2. Switches of the --no-
// kind add up in a set instead, where --no-hints is stored as "hints".
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    Options& o = parsed.options;
    // Returns a copy of the result with the error set; options read before the failure are still
    // in it.
    auto fail = [&parsed](std::string text) {
        parsed.error = std::move(text);
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. It is taken even if it starts with dashes; false means the line
        // has ended.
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
            // An unreadable time leaves the optional empty, which the next line reports.
            o.clock = engine::DateTime::parse(v);
            if (!o.clock) return fail("--clock: \"" + v + "\" is not a time like \"2026-12-24 10:00:00\"");
        } else if (a == "--seed") {
            if (!value(v) || !parseNumber(v, o.seed)) return fail("--seed needs a whole number");
            // Tells a seed of 0 that was asked for from the default 0.
            o.seedGiven = true;
        } else if (a == "--size") {
            // A missing value counts as no x found. For "1280x720" the x is at 4, giving 1280 and
            // 720; "1280x720x2" fails because "720x2" is not a whole number. The range is checked
            // last, once both sides are known.
            const size_t x = (value(v) ? v.find('x') : std::string::npos);
            if (x == std::string::npos || !parseNumber(v.substr(0, x), o.width) ||
                !parseNumber(v.substr(x + 1), o.height) || !Options::isWindowSize(o.width, o.height)) {
                return fail("--size needs a size like 1280x720 (at least 320x200, at most 8192x8192)");
            }
            o.sizeGiven = true;
        } else if (a == "--lang") {
            // The assignment inside the condition stores the language code; an empty one means the
            // value was not understood.
            if (!value(v) || (o.lang = engine::DeviceLocale::languageOf(v)).empty()) {
                return fail("--lang needs a language code like vi or de");
            }
        } else if (a == "--export-xml" || a == "--import-xml") {
            // Export and import share this branch, so a holds the name for the message and picks
            // the field to fill.
            if (!value(v) || v.empty()) return fail(a + " needs a folder");
            (a == "--export-xml" ? o.exportXml : o.importXml) = v;
        } else if (a == "--export-journal") {
            if (!value(v) || v.empty()) return fail(a + " needs a file");
            o.exportJournal = v;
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
        } else if (a == "--report-frames") {
            if (!value(v) || v.empty()) return fail("--report-frames needs a file");
            o.reportFrames = v;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a.starts_with("--no-") && OptionTable::find(a) != nullptr) {
            // A feature the player turns off: the table lists them.
            o.switchedOff.insert(a.substr(5));
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            // A --no- name that the table does not list ends up here too.
            return fail("unknown option " + a);
        }
    }
    // Help and version are let through, as they need no script to run.
    if (o.headless && o.script.empty() && !o.help && !o.version)
        return fail("--headless needs --script FILE");
    if (!o.headless && !o.script.empty()) return fail("--script goes with --headless");
    // Counts the document jobs asked for, from 0 to 3; more than one is refused.
    const int documents = (o.exportXml ? 1 : 0) + (o.importXml ? 1 : 0) + (o.exportJournal ? 1 : 0);
    if (documents > 1) return fail("--export-xml, --import-xml and --export-journal go one at a time");
    if (documents > 0 && o.headless) {
        return fail("--export-xml, --import-xml and --export-journal run without --headless");
    }
    if (o.force && !o.importXml) return fail("--force goes with --import-xml");
    if (o.headless && o.reportTargets) return fail("--report-targets goes with the window, not --headless");
    if (o.headless && o.reportFrames) return fail("--report-frames goes with the window, not --headless");
    // Best is also the default, so any other value means --renderer was given.
    if (o.headless && o.renderer != RendererOption::Best)
        return fail("--renderer goes with the window, not --headless");
    return parsed;
}

}  // namespace app

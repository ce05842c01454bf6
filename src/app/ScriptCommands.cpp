/*
 * Builds the table of commands once, in the constructor: the runner's literal rows first, then a
 * row copied field by field from each command the game brings. The number of runner's rows, taken
 * between those two steps, is the one thing that divides the table, and both views are cut from
 * it. Lookup and the help listing read the same rows, so a command added to the table is found and
 * listed without further work. No method here changes the rows after construction, so the pointers
 * and spans handed out hold as long as the object lives.
 */
#include "app/ScriptCommands.hpp"

#include <algorithm>

#include "app/HeadlessRunner.hpp"
#include "app/HelpColumns.hpp"
#include "app/ScriptChecks.hpp"

namespace app {
namespace {

using Row = ScriptCommands::Row;
using Args = Row::Args;
using engine::ScriptWords;

// A help as a terminal shows it: the documentation's marks of code go, and what they marked stays on
// one line.
std::string plain(std::string_view help) {
    // The result still holds HelpColumns' glue character in place of some blanks, so it is meant
    // for HelpColumns::entry, not for printing as it is.
    std::string text;
    // True between an opening and a closing backtick. The marks must come in pairs: after an
    // unpaired one, every later blank of the help would be glued.
    bool code = false;
    for (const char c : help) {
        if (c == '`') {
            code = !code;
        } else {
            // Only blanks inside code are replaced: "(`wait 1.5`)" comes out as "(wait", the glue,
            // then "1.5)", while the blanks of the prose around it stay places where a line may
            // break.
            text += code && c == ' ' ? HelpColumns::kGlue : c;
        }
    }
    return text;
}

}  // namespace

// A row gives, by position: name, arguments, help, fewest and most arguments, check, run, how the
// words are split, and whether the command works without a running game. The most is -1 where the
// list is open, as for drag and type; the check is nullptr where there are no arguments to look
// at. ScriptWords::Each is spelled out where a row has to reach the last field, as clock and start
// do.
std::vector<ScriptCommands::Row> ScriptCommands::runnersRows() {
    // The counts are the first gate, and the run functions lean on them: tap reads a[0] because
    // its row asks for exactly one argument. They can't settle everything: store takes 2 to 4, for
    // "delete KEY" (2) and "set KEY int 5" (4), and telling the forms apart is left to its check.
    // expect takes exactly 3, so a VALUE with blanks, such as ["a", "b"], has to arrive as one
    // argument, which is what RestAsValue is for.
    return {
        {"frames", "N", "run N frames", 1, 1, ScriptChecks::frames, &HeadlessRunner::frames},
        {"wait", "SECONDS", "run frames for that much game time (`wait 1.5`); the wall clock moves with them",
         1, 1, ScriptChecks::wait, &HeadlessRunner::wait},
        {"clock", "+DURATION|-DURATION|\"YYYY-MM-DD HH:MM:SS\"",
         "move the wall clock without running frames, by a number of s, m, h or d (`clock +90s`, `clock "
         "-3h`, "
         "`clock +2d`), or set it to that local time",
         1, 1, ScriptChecks::clock, &HeadlessRunner::clock, ScriptWords::Each, true},
        {"tap", "TARGET", "press on the target, release there in the next frame", 1, 1, ScriptChecks::filled,
         [](HeadlessRunner& runner, const Args& a) { return runner.tap(a[0]); }},
        {"press", "TARGET", "press on the target and run a frame: a tap or a drag a step at a time", 1, 1,
         ScriptChecks::filled, &HeadlessRunner::press},
        {"move", "TARGET", "move the pointer to the target and run a frame", 1, 1, ScriptChecks::filled,
         &HeadlessRunner::move},
        {"release", "", "release the pointer where it is and run a frame", 0, 0, nullptr,
         &HeadlessRunner::release},
        {"drag", "TARGET TARGET… [frames N]",
         "press on the first target, move across each following one, 8 frames a leg (or N: a slow drag, as a "
         "finger holding a shop card past its 0.3 s before it reaches the farm), release on the last",
         2, -1, ScriptChecks::drag, &HeadlessRunner::drag},
        {"hold", "TARGET FRAMES", "press on the target and stay for that many frames of drag events", 2, 2,
         ScriptChecks::hold, &HeadlessRunner::hold},
        {"type", "TARGET TEXT",
         "tap the input field TARGET (it takes the keyboard, as a click gives it), then type TEXT, the rest "
         "of "
         "the line, on the keyboard; words are joined by one blank, a text in double quotes keeps its own. "
         "What "
         "is typed is added to what the field holds, as on a keyboard. A target that is not an input field "
         "fails "
         "the run",
         2, -1, ScriptChecks::filled, &HeadlessRunner::type, ScriptWords::RestAsText},
        {"key", "NAME",
         "a key, as from the keyboard, then one frame runs: back, the back key (Escape: in the lobby it "
         "closes the settings or the help card, or offers to quit; on the farm it closes the innermost "
         "thing first: it refuses the topmost popup, else closes the action panel, or with neither open "
         "offers to leave the farm); a letter a to z (s the shop, t the timeline, m the music, n the "
         "sounds, o the settings); F1 or ? (the help card)",
         1, 1, ScriptChecks::key, &HeadlessRunner::key},
        {"wheel", "N [TARGET]",
         "turn the mouse wheel N notches (a whole number, -100 to 100; negative: away from the player) with "
         "the "
         "pointer over TARGET, or over the middle of the screen without one, then run a frame: a notch away "
         "brings the farm 1.1 times closer about the pointer, one towards the player takes it as far again",
         1, 2, ScriptChecks::wheel, &HeadlessRunner::wheel},
        {"quit", "",
         "quit as a player does (what the game saves on quitting is saved); the game then is not running", 0,
         0, nullptr, &HeadlessRunner::quit},
        {"start", "", "start the game again on the same data folder, from the splash screen", 0, 0, nullptr,
         &HeadlessRunner::start, ScriptWords::Each, true},
        {"crash", "",
         "end the game at once, as a crash or a power cut would: nothing is saved, what the store had "
         "committed "
         "stays; `start` runs it again",
         0, 0, nullptr, &HeadlessRunner::crash},
        {"focus", "out|in",
         "the window loses or regains the desktop's focus (minimised counts as out), then one frame runs", 1,
         1, ScriptChecks::focus, &HeadlessRunner::focus},
        {"store", "set KEY int|float|text VALUE|delete KEY",
         "write one key of the real key-value store (a 32-bit whole number, a finite number, or a text; "
         "quote a "
         "text with blanks), or remove one",
         2, 4, ScriptChecks::store, &HeadlessRunner::store, ScriptWords::Each, true},
        {"expect", "PATH OP VALUE",
         "compare a value of the state; OP is `==` `!=` `<` `<=` `>` `>=` `contains` `lacks`; VALUE is JSON "
         "(`3`, "
         "`true`, `\"Gold: 2000\"`, `[\"a\", \"b\"]`) and is the rest of the line",
         3, 3, ScriptChecks::expect, &HeadlessRunner::expect, ScriptWords::RestAsValue, true},
        {"dump", "[PATH]",
         "print the state, or one value of it, as JSON on one line (bytes of a text that are not UTF-8, as "
         "in a "
         "data folder's name, print as U+FFFD)",
         0, 1, ScriptChecks::filled, &HeadlessRunner::dump, ScriptWords::Each, true},
        {"screenshot", "FILE",
         "write what the screen shows as a PNG (builds with the window's renderer); a bare file name is "
         "written "
         "into the data folder",
         1, 1, ScriptChecks::filled, &HeadlessRunner::screenshot},
    };
}

ScriptCommands::ScriptCommands(const std::vector<engine::GameCommand>& game) : rows_(runnersRows()) {
    // Must be taken before the game's rows are added, or the runner's part would take them in.
    // With the 20 rows above and 5 from the game, runners() is rows 0 to 19 and games() rows 20 to
    // 24.
    runnersCount_ = rows_.size();
    // The fields go in by position, so this list has to follow the order of the row's members, as
    // the table above does.
    for (const engine::GameCommand& g : game)
        rows_.push_back(
            {g.name, g.arguments, g.help, g.minArgs, g.maxArgs, g.check, g.run, g.words, g.withoutGame});
}

std::span<const ScriptCommands::Row> ScriptCommands::runners() const {
    return rows().first(runnersCount_);
}

std::span<const ScriptCommands::Row> ScriptCommands::games() const {
    // A game that adds no commands gives an empty span here, since the offset then equals the size
    // of the table.
    return rows().subspan(runnersCount_);
}

const ScriptCommands::Row* ScriptCommands::find(std::string_view name) const {
    // The first match wins and the runner's rows come first, so a game's command with the name of
    // a runner's one would be listed in the help but not found here. Names match whole and by
    // case.
    const auto row =
        std::find_if(rows_.begin(), rows_.end(), [name](const Row& r) { return r.name == name; });
    // Points into rows_, so it must not outlive this object.
    return row == rows_.end() ? nullptr : &*row;
}

std::string ScriptCommands::written(const Row& row) {
    // The blank is added only before arguments: "frames N", but plain "quit" with nothing
    // trailing.
    return std::string(row.name) + (row.arguments.empty() ? "" : " ") + std::string(row.arguments);
}

std::string ScriptCommands::help() const {
    std::string text =
        "Play-script commands, one a line (# starts a comment; docs/play-scripts.md tells more):\n";
    // Only the help text goes through plain; the name and arguments are shown as the row has them,
    // so backticks don't belong in those fields.
    for (const Row& row : runners())
        text += HelpColumns::entry(written(row), plain(row.help));
    // The heading is printed even when the game adds no commands.
    text += "\nThe game's own commands:\n";
    for (const Row& row : games())
        text += HelpColumns::entry(written(row), plain(row.help));
    return text;
}

}  // namespace app

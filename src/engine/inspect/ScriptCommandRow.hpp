#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScriptClock;
class ScriptContext;

// How the words of a command's line become its arguments.
enum class ScriptWords {
    Each,         // every word an argument, a text in double quotes without its quotes
    RestAsText,   // so, but the last argument is the rest of the line, its words joined by one blank
    RestAsValue,  // every word as written, quotes kept; the last argument is the rest of the line
};

// One command of a play script, described once: how a script writes it, the line of help that tells
// it, how many arguments it takes, what it checks before anything runs and what it does. The runner's
// own commands and those a game adds are rows of this one form, so the parser, the runner, its help
// and the documentation all read the same rows. `Context` is what the command runs on.
template <class Context>
struct ScriptCommandRow {
    using Args = std::vector<std::string>;
    // Checks the arguments (their number already holds) and moves the script's clock as the command
    // will move the game's; an error text, or empty.
    using Check = std::string (*)(std::string_view name, const Args& args, ScriptClock& clock);
    // Runs the command; an error text stops the script.
    using Run = std::function<std::optional<std::string>(Context& context, const Args& args)>;

    std::string_view name;
    std::string_view arguments;  // as the help writes them: "TARGET FRAMES", "N [TARGET]"; "" for none
    std::string_view help;       // one sentence, unwrapped; `code` as the documentation marks it
    int minArgs = 0;
    int maxArgs = 0;  // -1: any number
    Check check = nullptr;
    Run run;
    ScriptWords words = ScriptWords::Each;
    // It runs while the game does not, too: before a start, after a quit or a crash.
    bool withoutGame = false;
};

// A command a game adds runs on what the runner lets a game's command do.
using GameCommand = ScriptCommandRow<ScriptContext>;

}  // namespace engine

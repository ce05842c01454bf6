#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ScriptCommands.hpp"
#include "engine/time/DateTime.hpp"

namespace app {

// One command of a play script, as written on its line.
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
    std::string text;                          // the line without its comment, for messages
    const ScriptCommands::Row* row = nullptr;  // its row in the table the script was checked against
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;  // 0 when the script is sound
    std::string error;
};

// Reads a play script: one command a line, '#' starts a comment outside quotes, words are separated
// by blanks and a double-quoted text is one word. Every command is checked against its row of the
// table before anything runs: its number of arguments, and its row's check of them (numbers within
// their bounds and, from the clock the script starts at, no move of the clock past the year 9999).
class PlayScript {
  public:
    [[nodiscard]] static ParsedScript parse(const std::string& text, const ScriptCommands& commands,
                                            std::optional<engine::DateTime> start = std::nullopt);
    // Splits a line into words; false (with the reason) for an unclosed quote.
    [[nodiscard]] static bool split(const std::string& line, std::vector<std::string>& words,
                                    std::string& error);
};

}  // namespace app

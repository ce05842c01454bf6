#include <gtest/gtest.h>

#include <span>
#include <string>

#include "app/ScriptCommands.hpp"
#include "game/TillhavenGame.hpp"
#include "support/SourcePage.hpp"

namespace {

using app::ScriptCommands;

// A table's cell: a bar stands escaped, so it does not end the cell.
std::string cell(std::string_view text) {
    std::string out;
    for (const char c : text)
        out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

// The commands as docs/play-scripts.md lists them: one row a command, from the command table, so the
// page cannot drift from what the runner parses, checks, runs and prints in its help.
std::string tableOf(std::span<const ScriptCommands::Row> rows) {
    std::string out = "| Command | Meaning |\n|---|---|\n";
    for (const ScriptCommands::Row& row : rows)
        out += "| `" + cell(ScriptCommands::written(row)) + "` | " + cell(row.help) + " |\n";
    return out;
}

TEST(PlayScriptPage, ListsEveryCommandAsTheCommandTableHoldsIt) {
    const std::string page = testing_support::SourcePage::Read("docs/play-scripts.md");
    const ScriptCommands commands(game::TillhavenGame().commands());
    for (const std::string& table : {tableOf(commands.runners()), tableOf(commands.games())})
        EXPECT_NE(page.find(table), std::string::npos) << "docs/play-scripts.md lacks this table:\n" << table;
}

}  // namespace

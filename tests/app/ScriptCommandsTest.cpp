/*
 * Checks the help text of the script commands against the table of rows. The first test walks the
 * rows with one search position that moves forward, so a row that is missing or out of turn fails;
 * the second looks for each backquoted piece of a row's help, unbroken, in the listing.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/MeadowGame.hpp"
#include "app/ScriptCommands.hpp"

namespace {

// Drops the backquotes and makes one space of each run of white space, so help wrapped over
// indented lines matches a row written on one.
std::string collapsed(std::string text) {
    std::erase(text, '`');
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

TEST(ScriptCommands, TheHelpListsEveryCommandOfTheTableTheRunnersFirstThenTheGames) {
    const app::ScriptCommands commands(testing_support::MeadowGame().commands());
    ASSERT_EQ(commands.games().size(), 2U);
    EXPECT_EQ(commands.games()[0].name, "greet");
    const std::string help = collapsed(commands.help());
    size_t at = 0;
    for (const app::ScriptCommands::Row& row : commands.rows()) {
        if (row.name == commands.games()[0].name) {
            at = help.find("The game's own commands:", at);
            ASSERT_NE(at, std::string::npos);
        }
        // Each in its turn: its name and arguments, then its help with the marks of code gone.
        at = help.find(collapsed(" " + app::ScriptCommands::written(row) + " " + std::string(row.help)), at);
        ASSERT_NE(at, std::string::npos) << row.name;
        // Compared by address: find must give the row of the table itself, not a copy.
        EXPECT_EQ(commands.find(row.name), &row);
    }
    EXPECT_EQ(commands.find("fly"), nullptr);
    // No line is wider than a terminal of 100 columns.
    std::istringstream lines(commands.help());
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 100U) << line;
}

TEST(ScriptCommands, WhatTheHelpMarksAsCodeStaysOnOneLineOfTheListing) {
    const app::ScriptCommands commands(testing_support::MeadowGame().commands());
    const std::string help = commands.help();
    const std::regex code("`([^`]*)`");
    int spans = 0;
    for (const app::ScriptCommands::Row& row : commands.rows()) {
        const std::string text(row.help);
        for (auto m = std::sregex_iterator(text.begin(), text.end(), code); m != std::sregex_iterator();
             ++m) {
            EXPECT_NE(help.find((*m)[1].str()), std::string::npos) << (*m)[1].str();
            ++spans;
        }
    }
    // Fails if no row marks any code, when the loop above would check nothing.
    EXPECT_GT(spans, 0);
}

}  // namespace

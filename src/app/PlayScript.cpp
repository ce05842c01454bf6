#include "app/PlayScript.hpp"

#include <algorithm>
#include <sstream>

#include "app/ScriptValues.hpp"
#include "engine/inspect/ScriptClock.hpp"

namespace app {
namespace {

using Row = ScriptCommands::Row;

// The words after the command's name as its row takes them: quotes matter to expect's value only,
// elsewhere they just group words; the last argument of a command that takes the rest of the line is
// that rest, so a value can be a list with blanks in it and a typed text keeps its words.
std::vector<std::string> argumentsOf(const Row& row, std::vector<std::string> words) {
    if (row.words != engine::ScriptWords::RestAsValue) {
        for (std::string& word : words)
            word = ScriptValues::unquote(word);
    }
    const auto last = static_cast<size_t>(std::max(row.minArgs, 1) - 1);
    if (row.words != engine::ScriptWords::Each && words.size() > last + 1) {
        for (size_t i = last + 1; i < words.size(); ++i)
            words[last] += " " + words[i];
        words.resize(last + 1);
    }
    return words;
}

// "tap takes 1 argument, not 0"; empty when the number is one the row takes.
std::string countProblem(const Row& row, size_t given) {
    const auto count = static_cast<int>(given);
    if (count >= row.minArgs && (row.maxArgs < 0 || count <= row.maxArgs)) return {};
    const std::string takes = row.minArgs == row.maxArgs
                                  ? std::to_string(row.minArgs)
                                  : std::to_string(row.minArgs) +
                                        (row.maxArgs < 0 ? " or more" : " to " + std::to_string(row.maxArgs));
    return std::string(row.name) + " takes " + takes + " argument" +
           (row.maxArgs == 1 && row.minArgs == 1 ? "" : "s") + ", not " + std::to_string(count);
}

// The line without its comment and its trailing blanks, for messages.
std::string withoutComment(const std::string& line) {
    const size_t hash = line.find('#');
    std::string text = line.substr(0, hash == std::string::npos ? line.size() : hash);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// The command of a line of words, checked against its row; an error text, or empty.
std::string read(const ScriptCommands& commands, const std::vector<std::string>& words, ScriptCommand& c,
                 engine::ScriptClock& clock) {
    c.name = words.front();
    c.row = commands.find(c.name);
    if (c.row == nullptr) return "unknown command " + c.name;
    c.args = argumentsOf(*c.row, {words.begin() + 1, words.end()});
    if (std::string problem = countProblem(*c.row, c.args.size()); !problem.empty()) return problem;
    if (c.row->check != nullptr) {
        if (std::string problem = c.row->check(c.row->name, c.args, clock); !problem.empty()) return problem;
    }
    if (clock.passed()) return c.name + ": the clock would pass the year 9999";
    return {};
}

}  // namespace

// Cuts a line at blanks outside quotes and leaves the quotes in the words, so that expect can tell
// the text "5" from the number 5. A quote may open in the middle of a word, and the blanks inside
// it stay part of that word. When it returns false, words may hold the part of the line already
// read.
bool PlayScript::split(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
            // Inside quotes a backslash is dropped only before a quote or another backslash;
            // before any other character it stays as written.
            if (ch == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (ch == '"') {
                quoted = false;
                word += '"';
            } else {
                word += ch;
            }
            continue;
        }
        // Outside quotes this ends the line even in the middle of a word, and the word begun
        // before it is still kept below.
        if (ch == '#') break;
        // Counting the carriage return as a blank lets scripts with Windows line endings parse the
        // same way.
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        if (ch == '"') quoted = true;
        word += ch;
        inWord = true;
    }
    if (quoted) {
        error = "a text in double quotes is not closed";
        return false;
    }
    if (inWord) words.push_back(word);
    return true;
}

ParsedScript PlayScript::parse(const std::string& text, const ScriptCommands& commands,
                               std::optional<engine::DateTime> start) {
    ParsedScript parsed;
    engine::ScriptClock clock(start);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::string error;
        if (split(line, words, error)) {
            if (words.empty()) continue;
            ScriptCommand c;
            c.line = number;
            c.text = withoutComment(line);
            error = read(commands, words, c, clock);
            if (error.empty()) {
                parsed.commands.push_back(std::move(c));
                continue;
            }
        }
        parsed.errorLine = number;
        parsed.error = error;
        return parsed;
    }
    return parsed;
}

}  // namespace app

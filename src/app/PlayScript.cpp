#include "app/PlayScript.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "app/ScriptValues.hpp"
#include "engine/time/DateTime.hpp"

namespace app {
namespace {

struct Arity {
    int min;
    int max;  // -1: any number
};

const std::map<std::string, Arity>& builtinCommands() {
    static const std::map<std::string, Arity> commands{
        {"frames", {1, 1}}, {"wait", {1, 1}},  {"clock", {1, 1}},      {"tap", {1, 1}},
        {"press", {1, 1}},  {"move", {1, 1}},  {"release", {0, 0}},    {"drag", {2, -1}},
        {"hold", {2, 2}},   {"key", {1, 1}},   {"quit", {0, 0}},       {"start", {0, 0}},
        {"expect", {3, 3}}, {"dump", {0, 1}},  {"screenshot", {1, 1}}, {"store", {2, 4}},
        {"type", {2, -1}},  {"focus", {1, 1}}, {"crash", {0, 0}},      {"wheel", {1, 2}},
    };
    return commands;
}

// A wheel turned farther than this is no player's.
constexpr int kMaxNotches = 100;

constexpr const char* kStoreUsage = "store needs set KEY int|float|text VALUE or delete KEY";

std::string checkStore(const std::vector<std::string>& a) {
    if (a[0] == "delete") return a.size() == 2 ? std::string() : kStoreUsage;
    if (a[0] != "set" || a.size() != 4) return kStoreUsage;
    int32_t i = 0;
    float f = 0;
    if (a[2] == "int" && !ScriptValues::int32(a[3], i))
        return "store set: " + a[3] + " is not a 32-bit whole number";
    if (a[2] == "float" && !ScriptValues::finiteFloat(a[3], f))
        return "store set: " + a[3] + " is not a finite number";
    if (a[2] != "int" && a[2] != "float" && a[2] != "text")
        return "store set: the kind is int, float or text, not " + a[2];
    return {};
}

bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A count of frames: a whole number from 0 to a day of frames; an error text, or empty.
std::string checkFrames(const std::string& command, const std::string& text, const char* usage) {
    int n = 0;
    const bool read = ScriptValues::wholeNumber(text, n) && n >= 0;
    if (!read && !allDigits(text)) return usage;
    if (!read || n > ScriptValues::kMaxFrames) {
        return command + ": " + text + " is more than " + std::to_string(ScriptValues::kMaxFrames) +
               " (a day of frames)";
    }
    return {};
}

// "+3153600000000000000000d": a shift in the right form that no clock can take.
bool shiftTooLarge(std::string_view text) {
    return text.size() > 2 && (text.front() == '+' || text.front() == '-') &&
           std::string_view("smhd").find(text.back()) != std::string_view::npos &&
           allDigits(text.substr(1, text.size() - 2));
}

// The argument checks of the built-in commands; an error text, or empty.
std::string checkArguments(const ScriptCommand& c) {
    const auto& a = c.args;
    if (c.name == "frames") {
        if (std::string problem = checkFrames("frames", a[0], "frames needs a whole number of frames");
            !problem.empty()) {
            return problem;
        }
    } else if (c.name == "wait") {
        double s = 0;
        if (!ScriptValues::seconds(a[0], s) || s < 0) return "wait needs a number of seconds, like 1.5";
        if (s > ScriptValues::kMaxSeconds) return "wait: " + a[0] + " is more than 86400 seconds (a day)";
    } else if (c.name == "clock") {
        int64_t shift = 0;
        if (!ScriptValues::clockShift(a[0], shift) && !engine::DateTime::parse(a[0])) {
            if (shiftTooLarge(a[0])) {
                return "clock: " + a[0] + " moves the clock past the year " +
                       (a[0].front() == '+' ? "9999" : "1");
            }
            return "clock needs +DURATION or -DURATION (s, m, h or d: +90s, -3h) or \"YYYY-MM-DD HH:MM:SS\"";
        }
    } else if (c.name == "drag") {
        const bool timed = a.size() >= 2 && a[a.size() - 2] == "frames";
        int n = 0;
        if (timed && (!ScriptValues::wholeNumber(a.back(), n) || n < 1 || n > ScriptValues::kMaxFrames)) {
            return "drag ... frames needs a whole number of frames a leg, from 1 to a day's";
        }
        if (timed && a.size() < 4) return "drag needs two targets before frames";
    } else if (c.name == "hold") {
        if (std::string problem =
                checkFrames("hold", a[1], "hold needs a target and a whole number of frames");
            !problem.empty()) {
            return problem;
        }
    } else if (c.name == "key") {
        if (a[0] != "back") return "key knows only back";
    } else if (c.name == "wheel") {
        int notches = 0;
        if (!ScriptValues::int32(a[0], notches) || std::abs(notches) > kMaxNotches)
            return "wheel needs a whole number of notches from -100 to 100 (negative: away), then a target "
                   "or none";
    } else if (c.name == "focus") {
        if (a[0] != "in" && a[0] != "out") return "focus needs in or out";
    } else if (c.name == "store") {
        if (const std::string problem = checkStore(a); !problem.empty()) return problem;
    } else if (c.name == "expect") {
        if (!ScriptValues::isOperator(a[1]))
            return "expect: " + a[1] + " is not one of == != < <= > >= contains lacks";
        if (!ScriptValues::parseValue(a[2])) {
            return "expect: " + a[2] +
                   " is not a value (a number, true, false, null, or a text in double quotes)";
        }
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // expect may compare with an empty text, and store set may write one.
        const bool mayBeEmpty = c.name == "expect" || (c.name == "store" && i == 3);
        if (a[i].empty() && !mayBeEmpty) return c.name + " has an empty argument";
    }
    return {};
}

// Follows the clock as the script will move it: `clock`, `wait`, `frames` and `hold` (the few frames
// other commands run are far too few to matter). An error text when it would leave the years 1 to 9999.
std::string followClock(const ScriptCommand& c, int64_t& now) {
    static const int64_t first = engine::DateTime::fromCivil(1, 1, 1)->secondsSinceEpoch();
    static const int64_t last = engine::DateTime::fromCivil(9999, 12, 31, 23, 59, 59)->secondsSinceEpoch();
    int64_t shift = 0;
    int frames = 0;
    double seconds = 0;
    if (c.name == "clock" && ScriptValues::clockShift(c.args[0], shift)) {
        // Compared before adding, so no shift can overflow.
        if (shift > last - now || shift < first - now) {
            return "clock: " + c.args[0] + " moves the clock past the year " + (shift > 0 ? "9999" : "1");
        }
        now += shift;
    } else if (c.name == "clock") {
        now = engine::DateTime::parse(c.args[0])->secondsSinceEpoch();
    } else if (c.name == "wait" && ScriptValues::seconds(c.args[0], seconds)) {
        now += static_cast<int64_t>(std::ceil(seconds));
    } else if ((c.name == "frames" && ScriptValues::wholeNumber(c.args[0], frames)) ||
               (c.name == "hold" && ScriptValues::wholeNumber(c.args[1], frames))) {
        now += frames / 60 + 1;
    } else if (c.name == "drag" && PlayScript::dragFrames(c.args) > 0) {
        // A slow drag: each leg between its targets takes its frames.
        const auto legs = static_cast<int64_t>(c.args.size()) - 3;
        now += static_cast<int64_t>(PlayScript::dragFrames(c.args)) * legs / 60 + 1;
    }
    if (now > last) return c.name + ": the clock would pass the year 9999";
    return {};
}

}  // namespace

int PlayScript::dragFrames(const std::vector<std::string>& args) {
    int n = 0;
    if (args.size() < 4 || args[args.size() - 2] != "frames" || !ScriptValues::wholeNumber(args.back(), n))
        return 0;
    return n;
}

bool PlayScript::split(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char ch = line[i];
        if (quoted) {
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
        if (ch == '#') break;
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

ParsedScript PlayScript::parse(const std::string& text,
                               const std::vector<engine::GameModule::CommandSpec>& gameCommands,
                               std::optional<engine::DateTime> start) {
    ParsedScript parsed;
    int64_t now = start ? start->secondsSinceEpoch() : 0;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::vector<std::string> words;
        std::string error;
        if (!split(line, words, error)) {
            parsed.errorLine = number;
            parsed.error = error;
            return parsed;
        }
        if (words.empty()) continue;
        ScriptCommand c;
        c.line = number;
        c.name = words.front();
        c.args.assign(words.begin() + 1, words.end());
        // Quotes matter to expect (a text value) only; elsewhere they just group words. The value
        // of expect is the rest of the line, so a list can be written with blanks in it.
        if (c.name != "expect") {
            for (std::string& arg : c.args)
                arg = ScriptValues::unquote(arg);
        } else if (c.args.size() > 3) {
            for (size_t i = 3; i < c.args.size(); ++i)
                c.args[2] += " " + c.args[i];
            c.args.resize(3);
        }
        // The text of type is the rest of the line, as typed.
        if (c.name == "type" && c.args.size() > 2) {
            for (size_t i = 2; i < c.args.size(); ++i)
                c.args[1] += " " + c.args[i];
            c.args.resize(2);
        }
        const size_t hash = line.find('#');
        c.text = line.substr(0, hash == std::string::npos ? line.size() : hash);
        while (!c.text.empty() && (c.text.back() == ' ' || c.text.back() == '\t' || c.text.back() == '\r'))
            c.text.pop_back();

        Arity arity{0, 0};
        const auto builtin = builtinCommands().find(c.name);
        const auto game = std::find_if(gameCommands.begin(), gameCommands.end(),
                                       [&](const auto& spec) { return spec.name == c.name; });
        if (builtin != builtinCommands().end()) {
            arity = builtin->second;
        } else if (game != gameCommands.end()) {
            arity = {game->minArgs, game->maxArgs};
        } else {
            parsed.errorLine = number;
            parsed.error = "unknown command " + c.name;
            return parsed;
        }
        const auto count = static_cast<int>(c.args.size());
        if (count < arity.min || (arity.max >= 0 && count > arity.max)) {
            parsed.errorLine = number;
            parsed.error = c.name + " takes " +
                           (arity.min == arity.max
                                ? std::to_string(arity.min)
                                : std::to_string(arity.min) +
                                      (arity.max < 0 ? " or more" : " to " + std::to_string(arity.max))) +
                           " argument" + (arity.max == 1 && arity.min == 1 ? "" : "s") + ", not " +
                           std::to_string(count);
            return parsed;
        }
        if (builtin != builtinCommands().end()) {
            std::string problem = checkArguments(c);
            if (problem.empty() && start) problem = followClock(c, now);
            if (!problem.empty()) {
                parsed.errorLine = number;
                parsed.error = problem;
                return parsed;
            }
        }
        parsed.commands.push_back(std::move(c));
    }
    return parsed;
}

}  // namespace app

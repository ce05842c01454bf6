/*
 * Checks the arguments of play script commands before the script runs, and moves a ScriptClock on
 * by the time the commands would take. A check returns an error text, or an empty one when the
 * arguments will do. The checks index their arguments without testing how many there are, so the
 * count must be checked against the command's row first, as PlayScript does. One clock goes
 * through a script's checks in line order, and PlayScript asks it after each check whether it has
 * passed its last year.
 */
#include "app/ScriptChecks.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "app/ScriptValues.hpp"
#include "engine/inspect/ScriptClock.hpp"
#include "engine/time/DateTime.hpp"

namespace app {
namespace {

// A wheel turned farther than this is no player's.
constexpr int kMaxNotches = 100;

constexpr const char* kStoreUsage = "store needs set KEY int|float|text VALUE or delete KEY";

// Tells a number too long for an int from a text that is no number; a sign or an empty text does
// not pass.
bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A count of frames: a whole number from 0 to a day of frames; an error text, or empty.
std::string checkFrames(std::string_view command, const std::string& text, const char* usage) {
    // A text that is no count, such as "abc" or "-5", gets the usage; "99999999999" does not fit
    // an int but is all digits, so it is told it is over the limit.
    int n = 0;
    const bool read = ScriptValues::wholeNumber(text, n) && n >= 0;
    if (!read && !allDigits(text)) return usage;
    if (!read || n > ScriptValues::kMaxFrames) {
        return std::string(command) + ": " + text + " is more than " +
               std::to_string(ScriptValues::kMaxFrames) + " (a day of frames)";
    }
    return {};
}

// Frames run this much of the clock: whole seconds, and one more for the few frames other commands add.
void runFrames(engine::ScriptClock& clock, int64_t frames) {
    // The division drops the part second and the added one covers it: 90 frames run the clock 2
    // seconds, and 0 frames run it 1.
    clock.run(frames / 60 + 1);
}

// "+3153600000000000000000d": a shift in the right form that no clock can take.
bool shiftTooLarge(std::string_view text) {
    // Only the form is tested, a sign, at least one digit and a unit, so "+90s" passes too; ask
    // only after clockShift has failed to read the text.
    return text.size() > 2 && (text.front() == '+' || text.front() == '-') &&
           std::string_view("smhd").find(text.back()) != std::string_view::npos &&
           allDigits(text.substr(1, text.size() - 2));
}

std::string pastTheYears(const std::string& shift, bool forward) {
    return "clock: " + shift + " moves the clock past the year " + (forward ? "9999" : "1");
}

}  // namespace

// Quotes are gone by now, so a "" in the script arrives as an empty argument.
std::string ScriptChecks::filled(std::string_view name, const Args& a, engine::ScriptClock& /*clock*/) {
    for (const std::string& arg : a) {
        if (arg.empty()) return std::string(name) + " has an empty argument";
    }
    return {};
}

std::string ScriptChecks::frames(std::string_view name, const Args& a, engine::ScriptClock& clock) {
    if (std::string problem = checkFrames(name, a[0], "frames needs a whole number of frames");
        !problem.empty())
        return problem;
    // checkFrames hands back only a text, so the number is read again; it has already passed, and
    // the result needs no look.
    int n = 0;
    (void)ScriptValues::wholeNumber(a[0], n);
    runFrames(clock, n);
    return {};
}

std::string ScriptChecks::wait(std::string_view /*name*/, const Args& a, engine::ScriptClock& clock) {
    double s = 0;
    if (!ScriptValues::seconds(a[0], s) || s < 0) return "wait needs a number of seconds, like 1.5";
    if (s > ScriptValues::kMaxSeconds) return "wait: " + a[0] + " is more than 86400 seconds (a day)";
    // Part seconds round up, so a wait of 1.5 runs the clock 2 seconds; the limit above keeps the
    // cast in range.
    clock.run(static_cast<int64_t>(std::ceil(s)));
    return {};
}

std::string ScriptChecks::clock(std::string_view /*name*/, const Args& a, engine::ScriptClock& clock) {
    int64_t shift = 0;
    // A shift can be well read and still be refused by the clock; its sign then tells which end of
    // the years it ran past.
    if (ScriptValues::clockShift(a[0], shift)) {
        if (!clock.shift(shift)) return pastTheYears(a[0], shift > 0);
        return {};
    }
    if (const auto at = engine::DateTime::parse(a[0])) {
        clock.set(*at);
        return {};
    }
    if (shiftTooLarge(a[0])) return pastTheYears(a[0], a[0].front() == '+');
    return "clock needs +DURATION or -DURATION (s, m, h or d: +90s, -3h) or \"YYYY-MM-DD HH:MM:SS\"";
}

// The words "frames N" at the end make a drag timed. "A B C frames 30" is five arguments, so 5 - 3
// = 2 legs of 30 frames, and runFrames moves the clock 60 / 60 + 1 = 2 seconds. The product is
// made in 64 bits, as many long legs could pass an int.
std::string ScriptChecks::drag(std::string_view name, const Args& a, engine::ScriptClock& clock) {
    const bool timed = a.size() >= 2 && a[a.size() - 2] == "frames";
    int n = 0;
    if (timed && (!ScriptValues::wholeNumber(a.back(), n) || n < 1 || n > ScriptValues::kMaxFrames)) {
        return "drag ... frames needs a whole number of frames a leg, from 1 to a day's";
    }
    // Two targets, "frames" and its number make four; with fewer, the leg count below would be
    // zero or wrap around.
    if (timed && a.size() < 4) return "drag needs two targets before frames";
    // A slow drag: each leg between its targets takes its frames.
    if (timed) runFrames(clock, static_cast<int64_t>(n) * static_cast<int64_t>(a.size() - 3));
    return filled(name, a, clock);
}

std::string ScriptChecks::hold(std::string_view name, const Args& a, engine::ScriptClock& clock) {
    if (std::string problem = checkFrames("hold", a[1], "hold needs a target and a whole number of frames");
        !problem.empty()) {
        return problem;
    }
    int n = 0;
    (void)ScriptValues::wholeNumber(a[1], n);
    runFrames(clock, n);
    return filled(name, a, clock);
}

// One small letter passes; a capital such as "A" does not.
std::string ScriptChecks::key(std::string_view /*name*/, const Args& a, engine::ScriptClock& /*clock*/) {
    const bool letter = a[0].size() == 1 && a[0][0] >= 'a' && a[0][0] <= 'z';
    if (a[0] == "back" || a[0] == "F1" || a[0] == "?" || letter) return {};
    return "key knows back, F1, ? and the letters a to z";
}

std::string ScriptChecks::wheel(std::string_view name, const Args& a, engine::ScriptClock& clock) {
    int notches = 0;
    if (!ScriptValues::int32(a[0], notches) || std::abs(notches) > kMaxNotches) {
        return "wheel needs a whole number of notches from -100 to 100 (negative: away), then a target or "
               "none";
    }
    return filled(name, a, clock);
}

std::string ScriptChecks::focus(std::string_view /*name*/, const Args& a, engine::ScriptClock& /*clock*/) {
    return a[0] == "in" || a[0] == "out" ? std::string() : "focus needs in or out";
}

// The number of words follows from the first one: "delete KEY" is two, "set KEY KIND VALUE" is
// four.
std::string ScriptChecks::store(std::string_view name, const Args& a, engine::ScriptClock& clock) {
    if (a[0] == "delete") return a.size() == 2 ? filled(name, a, clock) : kStoreUsage;
    if (a[0] != "set" || a.size() != 4) return kStoreUsage;
    // These only receive the parsed number, which is then dropped; the check asks just whether the
    // value can be read as its kind.
    int32_t i = 0;
    float f = 0;
    if (a[2] == "int" && !ScriptValues::int32(a[3], i))
        return "store set: " + a[3] + " is not a 32-bit whole number";
    if (a[2] == "float" && !ScriptValues::finiteFloat(a[3], f))
        return "store set: " + a[3] + " is not a finite number";
    if (a[2] != "int" && a[2] != "float" && a[2] != "text")
        return "store set: the kind is int, float or text, not " + a[2];
    // The value may be an empty text.
    return filled(name, Args(a.begin(), a.begin() + 3), clock);
}

// The value still has its quotes here, so the text "5" and the number 5 stay apart.
std::string ScriptChecks::expect(std::string_view /*name*/, const Args& a, engine::ScriptClock& /*clock*/) {
    if (!ScriptValues::isOperator(a[1]))
        return "expect: " + a[1] + " is not one of == != < <= > >= contains lacks";
    if (!ScriptValues::parseValue(a[2])) {
        return "expect: " + a[2] +
               " is not a value (a number, true, false, null, or a text in double quotes)";
    }
    return {};
}

// Looks for the same ending as drag does, so the two must change together. "A B frames 30" gives
// 30 and "A B" gives 0, which no timed drag that passed the check can have.
int ScriptChecks::dragFrames(const Args& a) {
    int n = 0;
    if (a.size() < 4 || a[a.size() - 2] != "frames" || !ScriptValues::wholeNumber(a.back(), n)) return 0;
    return n;
}

}  // namespace app

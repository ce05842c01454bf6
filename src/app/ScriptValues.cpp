/*
 * Turns the words of a script into numbers, clock shifts and JSON values, finds values in the
 * state by path, and compares them. The number parsers take a word only as a whole and report
 * failure by returning false. For an expectation, lookup gives the actual value, parseValue the
 * expected one, and compare judges the two, using one notion of equality for lists, numbers and
 * orderings alike.
 */
#include "app/ScriptValues.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace app {
namespace {

// Relative for large numbers and absolute below 1: 2000 and 2000.1 are equal (0.1 is within 0.2),
// and so are 0 and 0.00005.
constexpr double kTolerance = 1e-4;

bool numbersEqual(double a, double b) {
    return std::abs(a - b) <= kTolerance * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

// Goes into lists element by element so that numbers inside them get the tolerance too; order and
// length must match.
bool sameValue(const ScriptValues::Json& a, const ScriptValues::Json& b) {
    if (a.is_number() && b.is_number()) return numbersEqual(a.get<double>(), b.get<double>());
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!sameValue(a[i], b[i])) return false;
        }
        return true;
    }
    // Objects land here as well, so numbers inside an object are compared without the tolerance.
    return a == b;
}

}  // namespace

bool ScriptValues::wholeNumber(std::string_view text, int& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // Stopping short of the end refuses "12x", though out may hold 12 by then; out counts only
    // when this returns true.
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

bool ScriptValues::seconds(std::string_view text, double& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars accepts "inf" and "nan", which isfinite turns away. Negative numbers pass.
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size() && std::isfinite(out);
}

bool ScriptValues::clockShift(std::string_view text, int64_t& out) {
    // The shortest shift is a sign, one digit and a unit.
    if (text.size() < 3 || (text.front() != '+' && text.front() != '-')) return false;
    const int64_t sign = text.front() == '-' ? -1 : 1;
    int64_t unit = 0;
    switch (text.back()) {
        case 's':
            unit = 1;
            break;
        case 'm':
            unit = 60;
            break;
        case 'h':
            unit = 3600;
            break;
        case 'd':
            unit = 86400;
            break;
        default:
            return false;
    }
    const std::string_view digits = text.substr(1, text.size() - 2);
    int64_t amount = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    // A second sign, as in "+-5s", parses as a negative amount and is refused. Dividing the limit
    // by the unit tests for overflow without causing it.
    if (r.ec != std::errc{} || r.ptr != digits.data() + digits.size() || amount < 0 ||
        amount > std::numeric_limits<int64_t>::max() / unit) {
        return false;
    }
    // "-3h" gives -1 * 3 * 3600 = -10800.
    out = sign * amount * unit;
    return true;
}

bool ScriptValues::int32(std::string_view text, int32_t& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

bool ScriptValues::finiteFloat(std::string_view text, float& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && r.ec == std::errc{} && r.ptr == text.data() + text.size() && std::isfinite(out);
}

std::string ScriptValues::unquote(const std::string& word) {
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
    return word;
}

bool ScriptValues::isOperator(std::string_view op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" ||
           op == "contains" || op == "lacks";
}

std::optional<ScriptValues::Json> ScriptValues::parseValue(const std::string& text) {
    // With exceptions turned off, bad JSON comes back as a discarded value. A bare word is bad
    // JSON: a text needs its quotes.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

std::optional<ScriptValues::Json> ScriptValues::eachOf(const Json& list, std::string_view rest) {
    Json found = Json::array();
    for (const Json& element : list) {
        // Elements without the rest of the path are skipped, so the list may be shorter than the
        // original, or empty, but is never nullopt.
        if (std::optional<Json> value = lookup(element, rest)) found.push_back(std::move(*value));
    }
    return found;
}

std::optional<ScriptValues::Json> ScriptValues::lookup(const Json& document, std::string_view path) {
    // Walks by pointer and copies only the value found. An empty path gives the whole document.
    const Json* at = &document;
    size_t i = 0;
    while (i < path.size()) {
        if (path[i] == '.') {
            ++i;
            continue;
        }
        if (path[i] == '[') {
            const size_t close = path.find(']', i);
            if (close == std::string_view::npos || !at->is_array()) return std::nullopt;
            // The rest of the path is handed to eachOf, which calls lookup for each element, so a
            // second "[*]" gives a list of lists.
            if (path.substr(i + 1, close - i - 1) == "*") return eachOf(*at, path.substr(close + 1));
            int index = 0;
            if (!wholeNumber(path.substr(i + 1, close - i - 1), index) || index < 0 ||
                static_cast<size_t>(index) >= at->size()) {
                return std::nullopt;
            }
            at = &(*at)[static_cast<size_t>(index)];
            i = close + 1;
            continue;
        }
        size_t end = i;
        while (end < path.size() && path[end] != '.' && path[end] != '[')
            ++end;
        const std::string key(path.substr(i, end - i));
        // The key must be known to exist before the constant operator[] below, which doesn't
        // handle a missing one.
        if (!at->is_object() || !at->contains(key)) return std::nullopt;
        at = &(*at)[key];
        i = end;
    }
    return *at;
}

bool ScriptValues::compare(const Json& actual, std::string_view op, const Json& expected) {
    if (op == "==") return sameValue(actual, expected);
    if (op == "!=") return !sameValue(actual, expected);
    // Not a plain negation: on a number, an object or null, both contains and lacks are false.
    if (op == "lacks")
        return (actual.is_array() || actual.is_string()) && !compare(actual, "contains", expected);
    if (op == "contains") {
        if (actual.is_array()) {
            for (const Json& element : actual) {
                if (sameValue(element, expected)) return true;
            }
            return false;
        }
        if (actual.is_string() && expected.is_string()) {
            return actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos;
        }
        return false;
    }
    int order = 0;
    if (actual.is_number() && expected.is_number()) {
        const double a = actual.get<double>();
        const double b = expected.get<double>();
        // Within the tolerance the order is 0, so "<=" holds and "<" doesn't, in agreement with
        // "==".
        order = numbersEqual(a, b) ? 0 : (a < b ? -1 : 1);
    } else if (actual.is_string() && expected.is_string()) {
        const int c = actual.get<std::string>().compare(expected.get<std::string>());
        order = c == 0 ? 0 : (c < 0 ? -1 : 1);
    } else {
        // Values of different kinds have no order, so all four ordering operators fail.
        return false;
    }
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    return order >= 0;  // ">="
}

std::string ScriptValues::show(const Json& value) {
    // The replace handler matters: by default dump throws on bytes that aren't UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace app

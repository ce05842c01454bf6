/*
 * Reads an element's text by its field's kind and gives either a value, a reason why it cannot be
 * read, or neither when the text is blank. Numbers are held to the field's range; flags and times
 * are checked but kept as text. The reasons are sentence ends, such as "is not a time", for the
 * caller to put a subject before.
 */
#include "game/persistence/XmlValue.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/services/Utf8.hpp"
#include "engine/time/DateTime.hpp"
#include "game/persistence/XmlText.hpp"

namespace game {
namespace {

using Kind = XmlSchema::Kind;

bool isFlag(std::string_view text) {
    std::string lower(text);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "true" || lower == "false";
}

XmlValue::Read bad(std::string why) {
    return {std::nullopt, std::move(why)};
}

// Digits alone, with a "-" before a negative number: a whole number, if one that may not fit.
bool wholeNumberText(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::string XmlValue::RangeText(int32_t min, int32_t max) {
    const bool least = min == std::numeric_limits<int32_t>::min();
    // With neither side limited, both int32 limits are written out by the last line.
    if (max == std::numeric_limits<int32_t>::max() && !least) return std::to_string(min) + " or more";
    if (least && max != std::numeric_limits<int32_t>::max()) return "at most " + std::to_string(max);
    return std::to_string(min) + " to " + std::to_string(max);
}

namespace {

std::string outOfRange(const XmlSchema::Field& field) {
    return "is out of its range (" + XmlValue::RangeText(field.min, field.max) + ")";
}

}  // namespace

XmlValue::Read XmlValue::Of(const XmlSchema::Field& field, std::string_view raw) {
    // Handled before the trim, so a text keeps its blanks and an empty one is still a value.
    if (field.kind == Kind::Text) {
        if (!engine::validUtf8(raw)) return bad("is not UTF-8 text");
        return {std::string(raw), {}};
    }
    const std::string_view text = XmlText::Trim(raw);
    if (text.empty()) return {};
    switch (field.kind) {
        case Kind::Int: {
            const auto v = XmlText::ParseInt(text);
            // ParseInt gives nothing for "99999999999" as it does for "abc"; the digits tell the
            // two apart, so the first is reported as out of range.
            if (!v && wholeNumberText(text)) return bad(outOfRange(field));
            if (!v) return bad("is not a whole number (digits, with a \"-\" before a negative one)");
            if (*v < field.min || *v > field.max) return bad(outOfRange(field));
            return {*v, {}};
        }
        case Kind::Float: {
            const auto v = XmlText::ParseFloat(text);
            if (!v) return bad("is not a number");
            return {*v, {}};
        }
        case Kind::Flag:
            if (!isFlag(text)) return bad("is neither True nor False");
            // The spelling is kept: "True" is stored as "True", not in lower case.
            return {std::string(text), {}};
        case Kind::Time:
            if (!engine::DateTime::parse(text)) return bad("is not a time");
            return {std::string(text), {}};
        // Index, Slot, Name and Animals end here, as they are no plain values of a key.
        default:
            return bad("is not a value");
    }
}

}  // namespace game

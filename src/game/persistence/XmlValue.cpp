#include "game/persistence/XmlValue.hpp"

#include <algorithm>
#include <cctype>

#include "engine/services/Utf8.hpp"
#include "engine/time/DateTime.hpp"
#include "game/persistence/XmlText.hpp"

namespace game {
namespace {

using Kind = XmlSchema::Kind;

bool isFlag(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "true" || lower == "false";
}

XmlValue::Read bad(const char* why) {
    return {std::nullopt, why};
}

}  // namespace

XmlValue::Read XmlValue::Of(const XmlSchema::Field& field, std::string_view raw) {
    if (field.kind == Kind::Text) {
        if (!engine::validUtf8(raw)) return bad("is not UTF-8 text");
        return {std::string(raw), {}};
    }
    const std::string_view text = XmlText::Trim(raw);
    if (text.empty()) return {};
    switch (field.kind) {
        case Kind::Int: {
            const auto v = XmlText::ParseInt(text);
            if (!v) return bad("is not a whole number");
            if (*v < field.min || *v > field.max) return bad("is out of its range");
            return {*v, {}};
        }
        case Kind::Float: {
            const auto v = XmlText::ParseFloat(text);
            if (!v) return bad("is not a number");
            return {*v, {}};
        }
        case Kind::Flag:
            if (!isFlag(text)) return bad("is neither True nor False");
            return {std::string(text), {}};
        case Kind::Time:
            if (!engine::DateTime::parse(text)) return bad("is not a time");
            return {std::string(text), {}};
        default:
            return bad("is not a value");
    }
}

}  // namespace game

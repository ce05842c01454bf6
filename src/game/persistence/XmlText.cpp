/*
 * Turns numbers into text and back with to_chars and from_chars, which ignore the locale. The
 * parsers trim first and then want the whole text used up.
 */
#include "game/persistence/XmlText.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/services/Utf8.hpp"

namespace game {
namespace {

template <class T>
std::optional<T> parse(std::string_view text) {
    text = XmlText::Trim(text);
    T value{};
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    // Reading stops at the first character that does not fit, so "12a" ends early and is refused;
    // a number too large for T sets ec.
    if (text.empty() || r.ec != std::errc{} || r.ptr != end) return std::nullopt;
    return value;
}

template <class T>
std::string write(T value) {
    // Ample room: an int32 takes at most 11 characters and the shortest float text stays below 20.
    std::array<char, 32> text{};
    const auto r = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), r.ptr};
}

}  // namespace

std::string XmlText::Int(int32_t value) {
    return write(value);
}

std::string XmlText::Float(float value) {
    return write(value);
}

std::optional<int32_t> XmlText::ParseInt(std::string_view text) {
    return parse<int32_t>(text);
}

std::optional<float> XmlText::ParseFloat(std::string_view text) {
    const auto value = parse<float>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string_view XmlText::Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string XmlText::Quoted(std::string_view text) {
    return engine::quotedExcerpt(Trim(text));
}

}  // namespace game

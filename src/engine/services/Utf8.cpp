#include "engine/services/Utf8.hpp"

#include <cstddef>
#include <cstdint>

namespace engine {
namespace {

// How many bytes the character led by `lead` takes, and the least and most second byte it allows
// (the ranges that keep out overlong forms, surrogates and what lies past U+10FFFF); 0 for no lead.
struct Lead {
    size_t length;
    uint8_t low;
    uint8_t high;
};

Lead leadOf(uint8_t lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

bool continuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

bool validUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const Lead lead = leadOf(static_cast<uint8_t>(text[i]));
        if (lead.length == 0 || i + lead.length > text.size()) return false;
        if (lead.length > 1) {
            const auto second = static_cast<uint8_t>(text[i + 1]);
            if (second < lead.low || second > lead.high) return false;
            for (size_t k = 2; k < lead.length; ++k) {
                if (!continuation(static_cast<uint8_t>(text[i + k]))) return false;
            }
        }
        i += lead.length;
    }
    return true;
}

std::string quotedExcerpt(std::string_view text, size_t most) {
    if (!validUtf8(text)) return "(not UTF-8 text)";
    size_t end = text.size() < most ? text.size() : most;
    // A byte that continues a character is no place to cut.
    while (end < text.size() && continuation(static_cast<uint8_t>(text[end])))
        --end;
    // Appended in place: GCC 12 warns, wrongly, of an overlapping copy in "\"" + std::string (its
    // -Wrestrict fault 105329) in an optimised build.
    std::string quoted(1, '"');
    quoted.append(text.substr(0, end));
    quoted += '"';
    return quoted;
}

}  // namespace engine

/*
 * Handles each existing line on its own, filling it greedily with words and breaking before the
 * first word that would not fit.
 */
#include "engine/services/WordWrap.hpp"

namespace engine {
namespace {

// Counts the bytes that do not continue a UTF-8 character, which is one per character in
// well-formed text.
std::size_t characters(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    return n;
}

void wrapLine(std::string_view line, std::size_t columns, std::string& out) {
    std::size_t width = 0;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space);
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        // Leading, trailing and doubled spaces yield empty words, and skipping them collapses the
        // runs.
        if (word.empty()) continue;
        const std::size_t length = characters(word);
        // The 1 is the joining space: with 10 columns and a width of 5, a 4-character word fits
        // exactly and a 5-character one breaks. At width 0 a word is placed whatever its length.
        if (width > 0 && width + 1 + length > columns) {
            out += '\n';
            width = 0;
        }
        if (width > 0) {
            out += ' ';
            ++width;
        }
        out += word;
        width += length;
    }
}

}  // namespace

std::string WordWrap::lines(std::string_view text, std::size_t columns) {
    std::string out;
    while (true) {
        const std::size_t end = text.find('\n');
        wrapLine(text.substr(0, end), columns, out);
        if (end == std::string_view::npos) return out;
        out += '\n';
        text.remove_prefix(end + 1);
    }
}

}  // namespace engine

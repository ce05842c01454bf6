/*
 * Lays out terminal help in two columns, wrapping the text to the width left beside the heads.
 */
#include "app/HelpColumns.hpp"

#include "engine/services/WordWrap.hpp"

namespace app {

std::string HelpColumns::entry(std::string_view head, std::string_view help) {
    const std::string start = "  " + std::string(head);
    const std::string wrapped =
        indented(engine::WordWrap::lines(help, kWidth - kHelpColumn), kHelpColumn, kHelpColumn);
    // Two spaces must fit between head and help: an 18-character head makes 20 and just fits, 19
    // go on their own line.
    if (start.size() + 2 > kHelpColumn) return start + '\n' + wrapped;
    return start + wrapped.substr(start.size());
}

std::string HelpColumns::indented(const std::string& lines, std::size_t first, std::size_t rest) {
    std::string text(first, ' ');
    for (const char c : lines) {
        if (c == '\n') {
            text += '\n' + std::string(rest, ' ');
        } else {
            text += c == kGlue ? ' ' : c;
        }
    }
    return text + '\n';
}

}  // namespace app

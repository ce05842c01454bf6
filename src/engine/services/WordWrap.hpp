#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Breaks a text between words into lines, for the places that show text without wrapping it
// themselves (a terminal, a plain message box).
class WordWrap {
  public:
    // `text` in lines of at most `columns` characters (UTF-8 characters, not bytes); a longer word has
    // a line of its own. Line breaks already in the text stay; runs of spaces become one.
    [[nodiscard]] static std::string lines(std::string_view text, std::size_t columns);
};

}  // namespace engine

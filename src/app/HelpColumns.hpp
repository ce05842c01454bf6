#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// The lines of the help a terminal shows (--help): at most 100 columns, each entry's help from one
// column on, wrapped between words.
class HelpColumns {
  public:
    static constexpr std::size_t kWidth = 100;
    static constexpr std::size_t kHelpColumn = 22;
    // Joins what the wrapping must not break apart; a space once wrapped.
    static constexpr char kGlue = '\x1f';

    // "  HEAD   help": the head (an option or a command with its arguments) and its help wrapped at the
    // help's column; a head too wide for it stands on a line of its own.
    [[nodiscard]] static std::string entry(std::string_view head, std::string_view help);
    // `lines` with the first indented by `first` spaces and the others by `rest`, each ending in a line
    // break.
    [[nodiscard]] static std::string indented(const std::string& lines, std::size_t first, std::size_t rest);
};

}  // namespace app

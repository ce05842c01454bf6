#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace frontend {

// A message box of its own, for a failure the player must see before there is a window (the game
// started from the desktop's menu has no terminal to read). It waits until the player closes it;
// where the desktop cannot show one, it shows nothing.
class ErrorBox {
  public:
    // Words per line as the box shows them; SDL's own box does not wrap its text.
    static constexpr std::size_t kColumns = 64;

    // True when the box was shown (and has been closed).
    static bool show(std::string_view title, std::string_view text);
    // `text` broken between words into lines of at most `columns` characters (a longer word has a
    // line of its own); line breaks already in it stay.
    [[nodiscard]] static std::string wrapped(std::string_view text, std::size_t columns);
};

}  // namespace frontend

#pragma once

#include <cstddef>
#include <string_view>

namespace frontend {

// A message box of its own, for a failure the player must see before there is a window (the game
// started from the desktop's menu has no terminal to read). It waits until the player closes it;
// where the desktop cannot show one, it shows nothing.
class ErrorBox {
  public:
    // Characters a line; SDL's own box does not wrap its text.
    static constexpr std::size_t kColumns = 64;

    // True when the box was shown (and has been closed).
    static bool show(std::string_view title, std::string_view text);
};

}  // namespace frontend

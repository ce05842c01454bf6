#pragma once

#include <string>
#include <string_view>

namespace app {

// The manual page, written from its text (packaging/tillhaven.6.in) with the usage lines and the
// options of the command line's table put in for {{SYNOPSIS}} and {{OPTIONS}}, as roff.
class ManPage {
  public:
    [[nodiscard]] static std::string render(std::string_view page);
    // Text as roff prints it: backslashes and hyphens escaped, a line that would read as a request
    // kept as text.
    [[nodiscard]] static std::string escaped(std::string_view text);

  private:
    [[nodiscard]] static std::string synopsis();
    [[nodiscard]] static std::string options();
};

}  // namespace app

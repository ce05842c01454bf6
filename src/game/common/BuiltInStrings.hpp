#pragma once

#include <string_view>

namespace game {

// The string table the game was built with, for when the one in the assets cannot be read.
class BuiltInStrings {
  public:
    [[nodiscard]] static std::string_view Table();
};

}  // namespace game

#pragma once

#include <string_view>

namespace game {

// A name as the player reads it: the stable key the text service translates it by, and its English.
// A language that does not translate the key reads the English.
struct DisplayText {
    std::string_view key;
    std::string_view english;

    [[nodiscard]] constexpr bool empty() const { return key.empty(); }
};

}  // namespace game

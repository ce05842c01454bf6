#pragma once

#include <string>

namespace game {

// The device's language, as its locale reports it.
class Lang {
  public:
    // The two-letter code ("vi", "in"), or "Error" when the locale names no language.
    [[nodiscard]] static std::string GetLanguage();
    // The three-letter code ("vie", "ind"), or "Error" when there is none.
    [[nodiscard]] static std::string GetISO3Language();
};

}  // namespace game

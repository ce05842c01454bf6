#pragma once

#include <string>
#include <string_view>

namespace engine {

// The language the desktop is set to, as the two-letter code a phone's locale reports. The locale
// comes from LC_ALL, then LC_MESSAGES, then LANG, as for every program's messages; "id_ID.UTF-8"
// gives "in", since phones report Indonesian, Hebrew and Yiddish by their old codes.
class DeviceLocale {
  public:
    [[nodiscard]] static std::string languageFromEnvironment();
    // The language of a locale name ("de_DE.UTF-8@euro" gives "de"); empty for "C", "POSIX" or a name
    // that does not start with a language code.
    [[nodiscard]] static std::string languageOf(std::string_view locale);
};

}  // namespace engine

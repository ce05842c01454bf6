#include "engine/services/DeviceLocale.hpp"

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// The codes phones still report for these languages.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kOldCodes{{
    {"id", "in"},
    {"he", "iw"},
    {"yi", "ji"},
}};

}  // namespace

std::string DeviceLocale::languageFromEnvironment() {
    // The first of these that is set and not empty decides, as it does for every program's messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return languageOf(value);
    }
    return {};
}

std::string DeviceLocale::languageOf(std::string_view locale) {
    size_t end = 0;
    while (end < locale.size() && std::isalpha(static_cast<unsigned char>(locale[end])) != 0)
        ++end;
    // A language code is two or three letters, ended by the name's end or its territory, codeset or
    // modifier.
    if (end < 2 || end > 3) return {};
    if (end < locale.size() && locale[end] != '_' && locale[end] != '.' && locale[end] != '@' &&
        locale[end] != '-') {
        return {};
    }
    std::string code;
    for (size_t i = 0; i < end; ++i)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[i])));
    for (const auto& [current, old] : kOldCodes) {
        if (code == current) return std::string(old);
    }
    return code;
}

}  // namespace engine

/*
 * Picks the folder a new picture goes into and a name there that is not taken yet. find takes HOME
 * from the environment function, has desktopPictures read the desktop's setting, and tries that,
 * then Pictures under the home folder; the data folder comes back unchecked when neither is an
 * existing directory. Nothing here makes a folder or a file, and nothing is remembered between
 * calls.
 */
#include "app/PicturesFolder.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace app {
namespace {

constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
constexpr std::string_view kHome = "$HOME";

// A relative path is refused, as it would hang on the working directory; a path that cannot be
// looked at counts as no folder instead of throwing.
bool isFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return !path.empty() && path.is_absolute() && std::filesystem::is_directory(path, ec);
}

// The quoted value of a user-dirs.dirs line ("$HOME/Pictures" or an absolute path), "$HOME" replaced.
std::optional<std::filesystem::path> pathOf(std::string_view value, const std::filesystem::path& home) {
    // The length is tested first, as a lone quote is both front and back and size() - 2 would wrap
    // around.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    if (value.starts_with(kHome)) {
        value.remove_prefix(kHome.size());
        // An appended path that starts with a slash would replace home altogether; with home
        // /home/ann, "$HOME/Pictures" is cut to "Pictures" and then becomes /home/ann/Pictures.
        while (value.starts_with('/'))
            value.remove_prefix(1);
        // The home folder itself means the desktop keeps no pictures folder.
        if (value.empty() || home.empty()) return std::nullopt;
        return home / std::string(value);
    }
    return std::filesystem::path(std::string(value));
}

}  // namespace

std::optional<std::filesystem::path> PicturesFolder::desktopPictures(const Environment& environment,
                                                                     const std::filesystem::path& home) {
    std::filesystem::path config;
    if (const auto set = environment("XDG_CONFIG_HOME"); set && std::filesystem::path(*set).is_absolute())
        config = *set;
    else if (!home.empty())
        config = home / ".config";
    else
        return std::nullopt;
    std::ifstream in(config / "user-dirs.dirs");
    std::optional<std::filesystem::path> found;
    for (std::string line; std::getline(in, line);) {
        std::string_view text(line);
        while (text.starts_with(' ') || text.starts_with('\t'))
            text.remove_prefix(1);
        // A carriage return left at the end would hide the closing quote that pathOf looks for.
        while (text.ends_with(' ') || text.ends_with('\t') || text.ends_with('\r'))
            text.remove_suffix(1);
        // The last setting counts, as the shell that reads the file would have it.
        if (text.starts_with(kKey)) found = pathOf(text.substr(kKey.size()), home);
    }
    return found;
}

std::filesystem::path PicturesFolder::find(const Environment& environment,
                                           const std::filesystem::path& dataDir) {
    const std::filesystem::path home = environment("HOME").value_or("");
    if (const auto desktop = desktopPictures(environment, home); desktop && isFolder(*desktop))
        return *desktop;
    if (!home.empty() && isFolder(home / "Pictures")) return home / "Pictures";
    return dataDir;
}

PicturesFolder::Environment PicturesFolder::processEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        // A variable set to an empty text counts as unset, so an empty HOME and a missing one lead
        // find down the same path.
        if (value == nullptr || *value == '\0') return std::nullopt;
        return std::string(value);
    };
}

std::filesystem::path PicturesFolder::freshFile(const std::filesystem::path& dir,
                                                const engine::DateTime& when) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d-%02d-%02d", when.year(), when.month(), when.day(),
                  when.hour(), when.minute(), when.second());
    const std::string stem = "tillhaven-" + std::string(stamp);
    std::filesystem::path file = dir / (stem + ".png");
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(file, ec); ++n)
        file = dir / (stem + "-" + std::to_string(n) + ".png");
    return file;
}

}  // namespace app

/*
 * Chooses where the farm is kept when the command line names no folder, and makes sure that a
 * chosen folder exists before files are opened in it.
 */
#include "app/DataFolder.hpp"

#include <cstdlib>
#include <system_error>

namespace app {

std::filesystem::path DataFolder::defaultPath() {
    // A relative XDG_DATA_HOME is passed over, so the farm's place does not depend on the
    // directory the game is started from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "tillhaven";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tillhaven";
    }
    return std::filesystem::current_path() / "tillhaven-data";
}

std::optional<std::string> DataFolder::ensure(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot create the data folder " + folder.string() + ": " + ec.message();
    // An existing directory is no error for create_directories, so this confirms what the path
    // really is.
    if (!std::filesystem::is_directory(folder, ec)) return folder.string() + " is not a folder";
    return std::nullopt;
}

}  // namespace app

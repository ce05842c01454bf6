#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The folder that holds the player's farm: --data-dir, else $XDG_DATA_HOME/tillhaven, else
// ~/.local/share/tillhaven.
class DataFolder {
  public:
    [[nodiscard]] static std::filesystem::path defaultPath();
    // Creates the folder if needed; an error text when that fails.
    [[nodiscard]] static std::optional<std::string> ensure(const std::filesystem::path& folder);
    [[nodiscard]] static std::filesystem::path storeFile(const std::filesystem::path& folder) {
        return folder / "farm.db";
    }
    [[nodiscard]] static std::filesystem::path logFile(const std::filesystem::path& folder) {
        return folder / "tillhaven.log";
    }
};

}  // namespace app

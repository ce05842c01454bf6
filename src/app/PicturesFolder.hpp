#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/time/DateTime.hpp"

namespace app {

// Where the player's pictures go, and a name there for a new one.
class PicturesFolder {
  public:
    // An environment variable's value, or nothing when it is not set.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // The desktop's pictures folder (XDG_PICTURES_DIR in user-dirs.dirs, under $XDG_CONFIG_HOME or
    // ~/.config), else ~/Pictures, else the data folder: the first of them that is a folder.
    [[nodiscard]] static std::filesystem::path find(const Environment& environment,
                                                    const std::filesystem::path& dataDir);
    // The process's own environment.
    [[nodiscard]] static Environment processEnvironment();
    // A file in `dir` named by the time ("tillhaven-2026-06-10-10-00-00.png"); when that is taken,
    // "-2", "-3" and on before ".png", so no picture is written over.
    [[nodiscard]] static std::filesystem::path freshFile(const std::filesystem::path& dir,
                                                         const engine::DateTime& when);

  private:
    // XDG_PICTURES_DIR as the desktop's user-dirs.dirs sets it, "$HOME" replaced; nothing when unset.
    [[nodiscard]] static std::optional<std::filesystem::path> desktopPictures(
        const Environment& environment, const std::filesystem::path& home);
};

}  // namespace app

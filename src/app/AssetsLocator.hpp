#pragma once

#include <filesystem>

namespace app {

// Finds the game's assets folder: beside the program, in the installed share folder, or in the
// source tree the program was built from.
class AssetsLocator {
  public:
    [[nodiscard]] static std::filesystem::path find();
};

}  // namespace app

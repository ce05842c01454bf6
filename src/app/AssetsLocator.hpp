#pragma once

#include <filesystem>

namespace app {

// Finds the game's assets folder: beside the program, where the install put them (found from the
// program's own folder), or in the source tree the program was built from, when the build allows it.
class AssetsLocator {
  public:
    [[nodiscard]] static std::filesystem::path find();
};

}  // namespace app

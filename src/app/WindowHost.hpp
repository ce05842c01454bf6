#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/HeadlessRunner.hpp"

namespace engine {
class GameModule;
class Log;
}  // namespace engine

namespace app {

struct Options;

// The game in a desktop window, when the build has the front end.
class WindowHost {
  public:
    static int run(engine::GameModule& game, const Options& options, const std::filesystem::path& dataDir,
                   const std::filesystem::path& assetsDir, engine::Log& log, std::ostream& err);
    // Draws the current frame to a PNG with the software renderer; empty without the front end.
    [[nodiscard]] static HeadlessRunner::Screenshotter screenshotter();
};

}  // namespace app

#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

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
    static int run(engine::GameModule& game, const Options& options, const engine::StartUp& startUp,
                   const std::filesystem::path& dataDir, engine::Log& log, std::ostream& err);
    // Tells the player in a message box of its own that the game cannot start, and why (the same
    // words as the line on standard error); nothing without the front end.
    static void tellStartupFailure(std::string_view problem);
    // Draws the current frame to a PNG with the software renderer; empty without the front end.
    [[nodiscard]] static HeadlessRunner::Screenshotter screenshotter();
};

}  // namespace app

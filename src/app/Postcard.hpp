#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class Engine;
class GameModule;
}  // namespace engine

namespace app {

// The picture of the farm to share: what the screen shows, with the game's ribbon drawn over it.
class Postcard {
  public:
    // Writes the postcard as a PNG; an error text when it cannot.
    [[nodiscard]] static std::optional<std::string> write(engine::Engine& engine,
                                                          const engine::GameModule& game,
                                                          const std::filesystem::path& file);
    // Saves a postcard in the player's pictures folder under a new name, and has the game say where;
    // the file written, or nothing (the problem logged) when it could not be.
    static std::optional<std::filesystem::path> save(engine::Engine& engine, const engine::GameModule& game,
                                                     const std::filesystem::path& dataDir);
};

}  // namespace app

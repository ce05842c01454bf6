#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/StartUp.hpp"
#include "engine/inspect/Inspection.hpp"

namespace engine {
class AudioOutput;
class Clock;
class Desktop;
class Engine;
class GameModule;
class KeyValueStore;
class Log;
class SqliteStore;
}  // namespace engine

namespace app {

// What stays while the game is started again and again in one process: the data folder, the
// clock, the log, the sound output, and what the command line asked for.
struct Host {
    std::filesystem::path dataDir;
    engine::Clock* clock = nullptr;
    engine::Log* log = nullptr;
    engine::AudioOutput* audio = nullptr;
    engine::Desktop* desktop = nullptr;  // the window's desktop; none headless
    // What the command line asked for, handed to the engine whole.
    engine::StartUp startUp;
};

// One run of the game, as one process of it would be: the store opened from the data folder, a fresh
// engine with the game installed, starting at the game's first scene.
class Application {
  public:
    Application(engine::GameModule& game, const Host& host);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    [[nodiscard]] engine::Engine& engine() { return *engine_; }
    [[nodiscard]] engine::Inspection& inspection() { return inspection_; }
    [[nodiscard]] engine::KeyValueStore& store();
    // The store's problem (damaged or unwritable file), for the player.
    [[nodiscard]] const std::optional<std::string>& storeProblem() const;

    // One frame. A failure that escapes the engine is logged and quits the game, saving as a quit
    // does; the host's loop then ends as it does after a quit.
    void frame(double seconds);
    // Quits as a player does: every component is told, and what the game saves on quitting is saved.
    void quit();
    [[nodiscard]] bool quitting() const;

  private:
    std::unique_ptr<engine::SqliteStore> store_;
    engine::Inspection inspection_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app

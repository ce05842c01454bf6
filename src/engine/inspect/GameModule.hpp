#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/inspect/ScriptCommandRow.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/services/ReadyThing.hpp"
#include "engine/time/DateTime.hpp"

namespace engine {

class Engine;
class Inspection;
class KeyValueStore;
class Log;

// A game as the application host sees it: what it installs into a fresh engine (scenes, templates,
// sprite sheets, sounds, inspection hooks) and the scene it starts with.
class GameModule {
  public:
    GameModule() = default;
    GameModule(const GameModule&) = delete;
    GameModule& operator=(const GameModule&) = delete;
    virtual ~GameModule() = default;

    virtual void install(Engine& engine, Inspection& inspection) = 0;
    [[nodiscard]] virtual std::string firstScene() const = 0;
    // The play-script commands the game adds, each a row of the runner's table: known before any
    // application runs, so scripts are checked first.
    [[nodiscard]] virtual std::vector<GameCommand> commands() const { return {}; }

    // The saved game as documents in a folder: what the command line exports and imports.
    // Whether the store holds a saved game, which an import would replace.
    [[nodiscard]] virtual bool holdsSave(const KeyValueStore& /*store*/) const { return false; }
    // Writes the store's saved game into the folder; an error text when it cannot.
    [[nodiscard]] virtual std::optional<std::string> exportSave(const KeyValueStore& /*store*/,
                                                                const std::filesystem::path& /*dir*/,
                                                                Log& /*log*/) const {
        return std::string("this game keeps no documents");
    }
    // Reads the folder's documents into `into` (nothing saved); an error text when they cannot be read.
    // `now` is the time of the import.
    [[nodiscard]] virtual std::optional<std::string> importSave(const std::filesystem::path& /*dir*/,
                                                                KeyValueStore& /*into*/, Log& /*log*/,
                                                                DateTime /*now*/) const {
        return std::string("this game keeps no documents");
    }
    // The game's journal of play as a CSV table in the file; an error text when it cannot be written.
    [[nodiscard]] virtual std::optional<std::string> exportJournal(const KeyValueStore& /*store*/,
                                                                   const std::filesystem::path& /*file*/,
                                                                   Log& /*log*/) const {
        return std::string("this game keeps no journal");
    }
    // The keys of the store that hold the player's settings rather than the game: an imported game
    // replaces the rest, and keeps these as the player set them.
    [[nodiscard]] virtual std::vector<std::string> settingKeys() const { return {}; }
    // What is done and waits for the player now, for the desktop's notices while the window is in the
    // background; nothing for a game that has none.
    [[nodiscard]] virtual std::vector<ReadyThing> readyThings(Engine& /*engine*/) const { return {}; }
    // What a postcard of the screen shows drawn over it, as interface after everything else; nothing
    // for a game that sends plain pictures.
    [[nodiscard]] virtual std::vector<DrawItem> postcardRibbon(Engine& /*engine*/) const { return {}; }
    // Tells the player where the postcard just saved went.
    virtual void postcardSaved(Engine& /*engine*/, const std::filesystem::path& /*file*/) const {}
};

}  // namespace engine

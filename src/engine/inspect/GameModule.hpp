#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;
class Inspection;

// A game as the application host sees it: what it installs into a fresh engine (scenes, templates,
// sprite sheets, sounds, inspection hooks) and the scene it starts with.
class GameModule {
public:
    struct CommandSpec {
        std::string name;
        int minArgs = 0;
        int maxArgs = 0;
    };

    GameModule() = default;
    GameModule(const GameModule&) = delete;
    GameModule& operator=(const GameModule&) = delete;
    virtual ~GameModule() = default;

    virtual void install(Engine& engine, Inspection& inspection) = 0;
    [[nodiscard]] virtual std::string firstScene() const = 0;
    // Script commands the game adds; known before any application runs, so scripts can be checked first.
    [[nodiscard]] virtual std::vector<CommandSpec> commands() const { return {}; }
};

}  // namespace engine

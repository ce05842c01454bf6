#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PlayScript.hpp"
#include "app/ScriptCommands.hpp"
#include "engine/StartUp.hpp"
#include "engine/inspect/ScriptContext.hpp"
#include "engine/math/Vec2.hpp"
#include "engine/time/DateTime.hpp"

namespace engine {
class Engine;
class GameModule;
class Input;
class Log;
class ManualClock;
}  // namespace engine

namespace app {

class Application;

// Plays a script against the real game with no window, at a fixed step of 1/60 s, on a clock that
// the script moves. Exit status: 0 when everything ran and held, 1 when an expect failed or a
// command could not be carried out, 2 when the script cannot be parsed.
class HeadlessRunner final : public engine::ScriptContext {
  public:
    // Writes what the screen shows as a PNG; an error text when it cannot.
    using Screenshotter =
        std::function<std::optional<std::string>(engine::Engine&, const std::filesystem::path&)>;

    struct Setup {
        engine::GameModule* game = nullptr;
        std::filesystem::path dataDir;
        std::optional<engine::DateTime> clock;
        // What the command line asked for; the screen is the one screenshots are drawn at.
        engine::StartUp startUp;
        engine::Log* log = nullptr;
        std::ostream* out = nullptr;
        std::ostream* err = nullptr;
        std::string scriptName = "script";
        Screenshotter screenshot;
    };

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kFramesPerLeg = 8;

    explicit HeadlessRunner(Setup setup);
    ~HeadlessRunner() override;

    [[nodiscard]] int run(const std::string& scriptText);

    // ScriptContext
    [[nodiscard]] engine::Engine& engine() override;
    void runFrames(int count) override;
    bool runUntil(const std::function<bool()>& done, int maxFrames) override;
    std::optional<std::string> tap(std::string_view target) override;

  private:
    friend class ScriptCommands;
    using Args = std::vector<std::string>;

    std::optional<std::string> execute(const ScriptCommand& c);
    // The runner's own commands, each the run of its row in the command table: an error text, or
    // nullopt when the command went well.
    std::optional<std::string> frames(const Args& a);
    std::optional<std::string> wait(const Args& a);
    std::optional<std::string> clock(const Args& a);
    std::optional<std::string> press(const Args& a);
    std::optional<std::string> move(const Args& a);
    std::optional<std::string> release(const Args& a);
    std::optional<std::string> drag(const Args& a);
    std::optional<std::string> hold(const Args& a);
    // type: focuses an input field as a tap does, then types the text on the keyboard.
    std::optional<std::string> type(const Args& a);
    std::optional<std::string> key(const Args& a);
    // Turns the wheel with the pointer over the target (the screen's middle without one).
    std::optional<std::string> wheel(const Args& a);
    std::optional<std::string> quit(const Args& a);
    std::optional<std::string> start(const Args& a);
    std::optional<std::string> crash(const Args& a);
    std::optional<std::string> focus(const Args& a);
    // store set / store delete: writes the key-value store of the data folder while no farm runs.
    std::optional<std::string> store(const Args& a);
    std::optional<std::string> expect(const Args& a);
    std::optional<std::string> dump(const Args& a);
    std::optional<std::string> screenshot(const Args& a);
    // Feeds the pointer an event and runs the frames; a frame may end the game (its quit button).
    void feed(const std::function<void(engine::Input&)>& event, int frames);
    std::optional<std::string> place(std::string_view target, engine::Vec2& out);
    [[nodiscard]] bool running() const { return app_ != nullptr; }
    void step();
    void startApplication();
    [[nodiscard]] nlohmann::json state();

    Setup setup_;
    ScriptCommands commands_;
    std::unique_ptr<engine::ManualClock> clock_;
    std::unique_ptr<Application> app_;
    engine::Vec2 pointer_{};
    // The farm has been played since the application started: its restore has read the store, and
    // leaving it will write over it.
    bool played_ = false;
};

}  // namespace app

#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/Application.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/ManualClock.hpp"
#include "game/TillhavenGame.hpp"

namespace testing_support {

// The assets of the source tree, as a built program finds them: the string table among them.
#ifdef TILLHAVEN_SOURCE_DIR
inline const std::filesystem::path kSourceAssets = std::filesystem::path(TILLHAVEN_SOURCE_DIR) / "assets";
#else
inline const std::filesystem::path kSourceAssets;
#endif

// The real game, in-process, on a fresh data folder and a hand-moved clock: the same scenes, store
// and inspection as the program, without a window. start() runs it like a new process would.
class GameHarness {
  public:
    static constexpr double kStep = 1.0 / 60.0;

    // `language`: the language asked for, as --lang gives it ("de").
    explicit GameHarness(const std::string& name, const char* clock = "2026-12-24 10:00:00",
                         uint64_t seed = 0, std::string language = {})
        : dir_(std::filesystem::temp_directory_path() /
               ("tillhaven-game-" + std::to_string(getpid()) + "-" + name)),
          clock_(*engine::DateTime::parse(clock)),
          seed_(seed),
          language_(std::move(language)) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        start();
    }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;
    ~GameHarness() {
        app_.reset();
        std::filesystem::remove_all(dir_);
    }

    void start() {
        app::Host host;
        host.dataDir = dir_;
        host.clock = &clock_;
        host.log = &log_;
        host.startUp.seed = seed_;
        host.startUp.language = language_;
        host.startUp.assetsDir = kSourceAssets;
        app_ = std::make_unique<app::Application>(game_, host);
    }
    void quit() {
        app_->quit();
        app_.reset();
    }
    // Ends the game as a crash or a power cut would: nothing saves, what the store committed stays.
    void crash() { app_.reset(); }
    // Straight onto the farm screen, its objects started.
    void farm() {
        engine().scenes().loadNow("Tillhaven");
        frames(1);
    }
    // A new farm past its level-1 reward, with the reward board closed.
    void newFarm() {
        farm();
        seconds(2.0);
        tap("ui:PopupReward/btnQuit");
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            app_->frame(kStep);
    }
    void seconds(double s) { frames(static_cast<int>(s / kStep + 0.5)); }
    // A press and a release on a target, as a play script's tap; false when the target cannot be used.
    bool tap(const std::string& target) {
        const auto place = app_->inspection().resolve(target);
        if (!place.screen) return false;
        engine::Input& input = engine().input();
        input.pointerMoved(*place.screen);
        input.pointerPressed(*place.screen);
        frames(1);
        input.pointerReleased(*place.screen);
        frames(1);
        return true;
    }
    [[nodiscard]] nlohmann::json state() { return app_->inspection().state(); }
    engine::Inspection& inspection() { return app_->inspection(); }

    engine::Engine& engine() { return app_->engine(); }
    engine::Scene& scene() { return *engine().scenes().active(); }
    engine::ManualClock& clock() { return clock_; }
    engine::Log& log() { return log_; }
    [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
    engine::ManualClock clock_;
    uint64_t seed_;
    std::string language_;
    engine::Log log_;
    game::TillhavenGame game_;
    std::unique_ptr<app::Application> app_;
};

}  // namespace testing_support

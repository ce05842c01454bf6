#include "app/Application.hpp"

#include <exception>

#include "app/BuiltinInspection.hpp"
#include "app/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/inspect/GameModule.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Guard.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/SqliteStore.hpp"

namespace app {

Application::Application(engine::GameModule& game, const Host& host)
    : store_(std::make_unique<engine::SqliteStore>(DataFolder::storeFile(host.dataDir))) {
    if (store_->problem()) host.log->error(*store_->problem());
    engine::EngineConfig config;
    config.clock = host.clock;
    config.store = store_.get();
    config.audioOutput = host.audio;
    config.log = host.log;
    config.desktop = host.desktop;
    config.startUp = host.startUp;
    engine_ = std::make_unique<engine::Engine>(config);
    BuiltinInspection::install(*engine_, inspection_);
    game.install(*engine_, inspection_);
    engine_->scenes().loadNow(game.firstScene());
}

Application::~Application() {
    // Objects go first (they may still use the store), then the store closes.
    engine_.reset();
    store_.reset();
}

engine::KeyValueStore& Application::store() {
    return *store_;
}

const std::optional<std::string>& Application::storeProblem() const {
    return store_->problem();
}

void Application::frame(double seconds) {
    try {
        engine_->runFrame(seconds);
    } catch (...) {
        // What escaped the engine's guards (a scene that cannot be built, memory run out) ends the
        // game as a quit does, so what the game saves on quitting is still saved.
        engine::reportFailure(engine_->log(), "a frame", nullptr, std::current_exception());
        engine_->log().error("the game stops after a failure it cannot go on from");
        engine_->quit();
    }
}

void Application::quit() {
    engine_->quit();
}

bool Application::quitting() const {
    return engine_->quitRequested() || engine_->hasQuit();
}

}  // namespace app

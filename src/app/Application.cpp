#include "app/Application.hpp"

#include "app/BuiltinInspection.hpp"
#include "app/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/inspect/GameModule.hpp"
#include "engine/scene/SceneManager.hpp"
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
    config.seed = host.seed;
    config.assetsDir = host.assetsDir;
    config.screenWidth = host.width;
    config.screenHeight = host.height;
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

engine::KeyValueStore& Application::store() { return *store_; }

const std::optional<std::string>& Application::storeProblem() const { return store_->problem(); }

void Application::frame(double seconds) { engine_->runFrame(seconds); }

void Application::quit() { engine_->quit(); }

bool Application::quitting() const { return engine_->quitRequested() || engine_->hasQuit(); }

}  // namespace app

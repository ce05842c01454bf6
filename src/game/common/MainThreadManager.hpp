#pragma once

#include <string_view>

#include "engine/Engine.hpp"
#include "engine/core/Action.hpp"
#include "game/common/CoreModelSingleton.hpp"

namespace game {

// Runs, on the main thread and in order, the work other threads hand over (the host's callbacks). The
// work goes to the engine's own main-thread queue, which the frame loop runs once a frame.
class MainThreadManager final : public Core::Model::Singleton<MainThreadManager> {
  public:
    static constexpr std::string_view kFullTypeName = "game::MainThreadManager";

    // Safe to call from any thread at any time; with no game running the work has nowhere to run and
    // is dropped.
    static void ExecuteOnMainThread(engine::Action action) {
        engine::Engine::postToMainThread(std::move(action));
    }
};

}  // namespace game

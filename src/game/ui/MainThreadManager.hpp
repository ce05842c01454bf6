#pragma once

#include <string_view>

#include "engine/core/Action.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "game/ui/CoreModelSingleton.hpp"

namespace game {

// Runs, on the main thread and in order, the work other threads hand over (the host's callbacks).
class MainThreadManager final : public Core::Model::Singleton<MainThreadManager> {
public:
    static constexpr std::string_view kFullTypeName = "game::MainThreadManager";

    // Safe to call from any thread.
    static void ExecuteOnMainThread(engine::Action action) { queue().post(std::move(action)); }
    void update() override { queue().drain(); }

private:
    static engine::MainThreadQueue& queue() {
        static engine::MainThreadQueue q;
        return q;
    }
};

}  // namespace game

/*
 * Runs an engine inside a test in fixed steps of a sixtieth of a second. The constructor hands its
 * own clock, store and log to the engine by pointer, then registers and loads the scene, so a test
 * can step frames at once and read the scene, the time or the captured log lines.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/time/ManualClock.hpp"

namespace testing_support {

// An engine with a hand-moved clock, a store in memory and one empty scene "Test" with a camera
// at the origin (half height 5 world units on a 1280x720 screen).
class EngineHarness {
  public:
    static constexpr double kStep = 1.0 / 60.0;

    explicit EngineHarness(std::function<void(engine::Scene&)> build = {})
        : clock(engine::DateTime::fromCivil(2026, 3, 1, 10, 0, 0).value()) {
        // Added before the engine is built, to catch its start-up messages too. It captures this,
        // so the harness must stay where it was constructed.
        log.addSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        engine::EngineConfig config;
        config.clock = &clock;
        config.store = &store;
        config.log = &log;
        config.startUp.seed = 7;
        engine = std::make_unique<engine::Engine>(config);
        engine->scenes().registerScene("Test", [build](engine::Scene& scene) {
            auto& camera = scene.createObject("Main Camera");
            camera.addComponent<engine::Camera>();
            if (build) build(scene);
        });
        engine->scenes().loadNow("Test");
    }

    engine::Scene& scene() { return *engine->scenes().active(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->runFrame(kStep);
    }
    // Adding 0.5 rounds to the nearest frame: 0.51 seconds is 30.6 steps and runs 31 frames.
    void seconds(double s) { frames(static_cast<int>(s / kStep + 0.5)); }
    [[nodiscard]] double now() const { return engine->time().time(); }

    engine::Log log;
    std::vector<std::string> lines;
    engine::ManualClock clock;
    engine::MemoryStore store;
    // Declared last so that it is destroyed first, while the log, clock and store it points to
    // still exist.
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_support

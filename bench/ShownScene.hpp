#pragma once

#include <memory>

#include "engine/Engine.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/time/ManualClock.hpp"

namespace bench_support {

// The drawing benchmarks' screen size.
inline constexpr int kScreenWidth = 1280;
inline constexpr int kScreenHeight = 720;

// An engine of its own showing one scene at the benchmarks' screen size, run for a few frames so
// that what the scene starts with has settled.
struct ShownScene {
    explicit ShownScene(void (*build)(engine::Scene&), int frames = 30)
        : clock(*engine::DateTime::parse("2026-06-01 12:00:00")) {
        engine::EngineConfig config;
        config.clock = &clock;
        config.store = &store;
        config.log = &log;
        config.startUp.screenWidth = kScreenWidth;
        config.startUp.screenHeight = kScreenHeight;
        engine = std::make_unique<engine::Engine>(config);
        engine->scenes().registerScene("Bench", build);
        engine->scenes().loadNow("Bench");
        for (int i = 0; i < frames; ++i)
            engine->runFrame(1.0 / 60.0);
    }
    engine::ManualClock clock;
    engine::MemoryStore store;
    engine::Log log;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace bench_support

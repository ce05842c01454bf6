// The engine's own cost per frame for a scene the size of a full farm: 400 objects with a component
// that updates every frame, 300 contact areas, 20 of them on moving bodies; then twice the objects,
// and twice and four times the bodies, since a frame should grow in step with either.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/time/ManualClock.hpp"

namespace {

// A timed object's usual work: look at the clock and keep a counter.
class Ticking : public engine::Component {
  public:
    void update() override {
        const auto now = engine().clock().nowLocal();
        elapsed_ = engine::DateTime::secondsBetween(start_, now);
        benchmark::DoNotOptimize(elapsed_);
    }

  private:
    engine::DateTime start_ = *engine::DateTime::parse("2026-01-01 00:00:00");
    int64_t elapsed_ = 0;
};

// Moves in a circle every frame, as a dragged item does under the finger.
class Wander : public engine::Component {
  public:
    explicit Wander(float phase) : phase_(phase) {}
    void update() override {
        phase_ += 0.05F;
        transform().setPosition({std::cos(phase_) * 8.0F, std::sin(phase_) * 6.0F, 0});
    }

  private:
    float phase_;
};

class Contacts : public engine::Component {
  public:
    void onTriggerEnter(engine::ContactArea& /*other*/) override { ++count; }
    int count = 0;
};

void buildFarm(engine::Scene& s, int objects, int bodies) {
    s.createObject("Main Camera").addComponent<engine::Camera>();
    auto& pools = s.createObject("Farm");
    for (int i = 0; i < objects; ++i) {
        auto& o = s.createObject("Thing", &pools);
        o.transform().setLocalPosition(
            {static_cast<float>(i % 20) * 2.0F - 20, static_cast<float>(i / 20) * 2.0F - 20, 0});
        o.addComponent<Ticking>();
        o.addComponent<engine::SpriteRenderer>().sprite = "Patch";
        if (i % 10 < 7) {
            o.addComponent<engine::ContactArea>().size = {1.5F, 1.5F};
            o.addComponent<Contacts>();
        }
    }
    for (int i = 0; i < bodies; ++i) {
        auto& item = s.createObject("Item", &pools);
        item.addComponent<engine::ContactArea>().size = {0.6F, 0.6F};
        item.addComponent<engine::Body>();
        item.addComponent<Wander>(static_cast<float>(i) * 0.3F);
    }
}

void BM_FarmFrame(benchmark::State& state) {
    engine::ManualClock clock(*engine::DateTime::parse("2026-12-22 10:00:00"));
    engine::MemoryStore store;
    engine::Log log;
    engine::EngineConfig config;
    config.clock = &clock;
    config.store = &store;
    config.log = &log;
    engine::Engine e(config);
    const auto objects = static_cast<int>(state.range(0));
    const auto bodies = static_cast<int>(state.range(1));
    e.scenes().registerScene("Farm", [objects, bodies](engine::Scene& s) { buildFarm(s, objects, bodies); });
    e.scenes().loadNow("Farm");
    e.runFrame(1.0 / 60.0);
    for (auto _ : state)
        e.runFrame(1.0 / 60.0);
    state.counters["areas"] = static_cast<double>(e.physics().areaCount());
    state.counters["components"] = static_cast<double>(e.componentCount());
}
BENCHMARK(BM_FarmFrame)
    ->ArgNames({"objects", "bodies"})
    ->Args({400, 20})
    ->Args({800, 20})
    ->Args({400, 40})
    ->Args({400, 80})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

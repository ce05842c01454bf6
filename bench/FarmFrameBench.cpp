// The simulated frame of the real farm screen, headless: a new farm beside a full one (every pool
// child shown with what it holds, every plot sown), and the heap allocations of a steady frame. A
// farm's frame should cost what its live objects cost, and a steady frame should not allocate.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <string_view>

#include "engine/Engine.hpp"
#include "engine/render/Animator.hpp"
#include "game/catalogue/ConstGame.hpp"
#include "game/farm/Dat.hpp"
#include "support/GameHarness.hpp"

namespace {

std::atomic<uint64_t> g_allocations{0};

void* allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

// Every allocation of the program is counted here.
void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t /*align*/) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t /*align*/) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/, std::align_val_t /*align*/) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t /*size*/, std::align_val_t /*align*/) noexcept {
    std::free(p);
}

namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr int kSteadyFrames = 600;
// Past the farm's start-up work: the new-game check, the reward board's moves, the greeting banner.
constexpr double kSettleSeconds = 20.0;
constexpr std::array<const char*, 6> kPools = {"Farm/Dat",       "Farm/Chuong",   "Farm/MayMoc",
                                               "Farm/FruitTree", "Farm/TrangTri", "Farm/ObjectHome"};
constexpr std::array<std::string_view, 6> kCrops = {game::ConstGame::LUA_MI,    game::ConstGame::NGO,
                                                    game::ConstGame::MIA,       game::ConstGame::CA_ROT,
                                                    game::ConstGame::DAU_TUONG, game::ConstGame::OAI_HUONG};

// Shows every pool child with what it holds; plots get one crop each instead, as sowing does.
void fill(testing_support::GameHarness& game) {
    size_t sown = 0;
    for (const char* pool : kPools) {
        for (engine::GameObject* child : game.scene().findPath(pool)->children()) {
            child->setActive(true);
            if (auto* plot = child->getComponent<game::Dat>()) {
                plot->TrongCay(kCrops[sown++ % kCrops.size()]);
                continue;
            }
            for (engine::GameObject* inner : child->children())
                inner->setActive(true);
        }
    }
}

// Every animal pecks and every machine works: each of their animations turns its pictures every frame.
void animateAll(testing_support::GameHarness& game) {
    for (const char* pool : {"Farm/Chuong", "Farm/MayMoc"}) {
        for (engine::GameObject* child : game.scene().findPath(pool)->children()) {
            if (auto* machine = child->getComponent<engine::Animator>()) machine->setBool("Run", true);
            for (engine::GameObject* inner : child->children()) {
                if (auto* animal = inner->getComponent<engine::Animator>()) animal->play("Eat");
            }
        }
    }
}

enum class Farm { New, Full, Busy };

void farmFrame(benchmark::State& state, Farm farm) {
    testing_support::GameHarness game(farm == Farm::New ? "bench-new-farm" : "bench-full-farm");
    game.newFarm();
    if (farm != Farm::New) fill(game);
    game.seconds(kSettleSeconds);
    if (farm == Farm::Busy) {
        animateAll(game);
        // The update lists grow to hold the turning animations as well.
        game.seconds(2.0);
    }
    engine::Engine& e = game.engine();
    // Counted at the same time of the farm's day in every run: where the timed frames end depends on
    // how many there were, and a cloud setting off or the weather's roll there makes its tweens.
    const uint64_t before = g_allocations.load();
    for (int i = 0; i < kSteadyFrames; ++i)
        e.runFrame(kStep);
    const uint64_t allocations = g_allocations.load() - before;

    for (auto _ : state)
        e.runFrame(kStep);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / kSteadyFrames;
    state.counters["components"] = static_cast<double>(e.componentCount());
    state.counters["updating"] = static_cast<double>(e.updatingCount());
    state.counters["each second"] = static_cast<double>(e.eachSecondCount());
    state.counters["objects"] = static_cast<double>(e.scenes().active()->objectCount());
}

void BM_NewFarmFrame(benchmark::State& state) {
    farmFrame(state, Farm::New);
}
void BM_FullFarmFrame(benchmark::State& state) {
    farmFrame(state, Farm::Full);
}
// The full farm with every animation turning: what a farm costs when all its animals eat and all its
// machines work.
void BM_BusyFarmFrame(benchmark::State& state) {
    farmFrame(state, Farm::Busy);
}
BENCHMARK(BM_NewFarmFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullFarmFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyFarmFrame)->Unit(benchmark::kMicrosecond);

// Prints the two frames side by side after the usual table.
class SideBySide final : public benchmark::ConsoleReporter {
  public:
    // With repetitions, the median stands for the benchmark.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                seconds_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto fresh = seconds_.find("BM_NewFarmFrame");
        const auto full = seconds_.find("BM_FullFarmFrame");
        if (fresh == seconds_.end() || full == seconds_.end() || fresh->second <= 0.0) return;
        std::printf("farm frame: new %.3f us, full %.3f us, full / new = %.2f\n", fresh->second, full->second,
                    full->second / fresh->second);
        const auto busy = seconds_.find("BM_BusyFarmFrame");
        if (busy != seconds_.end())
            std::printf("busy farm frame: %.3f us, busy / new = %.2f\n", busy->second,
                        busy->second / fresh->second);
    }

  private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SideBySide reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

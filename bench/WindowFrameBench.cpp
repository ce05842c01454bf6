// What the player's window costs on a full farm (every pool child shown, every plot sown), on the
// renderer the window picks: into a real window when there is a display (run it under
// `xvfb-run -a -s "-screen 0 1280x800x24"` to measure the desktop path), into an offscreen window with
// SDL's software renderer otherwise.
//
// - BM_FullFarmFrame: one whole frame as the window loop runs it (the game's frame, the draw list,
//   drawing, presenting). CPU is the main thread's time; the counters are the heap allocations of one
//   frame and the process's peak resident memory.
// - BM_FirstFullFarmFrame: the first frame of the farm in a window that showed the lobby until now.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "FullFarm.hpp"
#include "HeapCount.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/services/Log.hpp"
#include "frontend/GameWindow.hpp"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::unique_ptr<frontend::GameWindow> openWindow(engine::Log& log) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    std::string problem;
    auto window = frontend::GameWindow::open({kWidth, kHeight, false}, log, problem);
    if (!window) std::abort();
    return window;
}

void BM_FullFarmFrame(benchmark::State& state) {
    bench_support::FullFarm farm("window-frame-bench");
    testing_support::GameHarness& game = farm.game();
    engine::Log log;
    const auto window = openWindow(log);
    for (int i = 0; i < 10; ++i) {
        game.frames(1);
        window->draw(engine::DrawList::build(game.engine()));
    }
    size_t allocations = 0;
    size_t items = 0;
    for (auto _ : state) {
        bench_support::HeapCount::start();
        game.frames(1);
        const engine::DrawList list = engine::DrawList::build(game.engine());
        window->draw(list);
        allocations += bench_support::HeapCount::stop();
        items = list.world.size() + list.overlay.size();
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(items);
    state.counters["peak_MB"] = bench_support::HeapCount::peakResidentMegabytes();
}
BENCHMARK(BM_FullFarmFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FirstFullFarmFrame(benchmark::State& state) {
    bench_support::FullFarm farm("window-first-bench");
    testing_support::GameHarness& game = farm.game();
    engine::Log log;
    for (auto _ : state) {
        state.PauseTiming();
        const auto window = openWindow(log);
        game.frames(1);
        const engine::DrawList list = engine::DrawList::build(game.engine());
        state.ResumeTiming();
        window->draw(list);
    }
}
BENCHMARK(BM_FirstFullFarmFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

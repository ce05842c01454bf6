// What the player's window costs on a full farm (every pool child shown, every plot sown), on the
// renderer the window picks: into a real window when there is a display (run it under
// `xvfb-run -a -s "-screen 0 1280x800x24"` to measure the desktop path), into an offscreen window with
// SDL's software renderer otherwise. Presents are not paced, so the times are the work alone.
//
// - BM_FullFarmFrame: one whole frame as the window loop runs it (the game's frame, the draw list,
//   drawing what changed, presenting) on the farm left alone, where only a button's glow pulses.
//   CPU is the main thread's time; the counters are the heap allocations of one frame, the
//   process's peak resident memory and what the picture and text caches keep.
// - BM_FullFarmFrameViewMoving: the same while the view is dragged, so every frame is drawn whole.
// - BM_FullFarmFrameNightRain: the farm left alone at night in the rain: the drops and the mist move
//   under the light of the lamps, so every frame draws them and the light again.
// - BM_FullFarmFrameFireworks: the same night with a fireworks show on, whose bursts shine.
// - BM_FirstFullFarmFrame: the first frame of the farm in a window that showed the lobby, once its pictures
//   have been painted as they are while its loading bar shows (prepare_ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "FullFarm.hpp"
#include "HeapCount.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/services/Log.hpp"
#include "frontend/GameWindow.hpp"
#include "game/economy/GameManager.hpp"
#include "game/environment/PointLightManager.hpp"
#include "game/events/HomeStay.hpp"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::unique_ptr<frontend::GameWindow> openWindow(engine::Log& log) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    frontend::WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.paced = false;
    std::string problem;
    auto window = frontend::GameWindow::open(settings, log, problem);
    if (!window) {
        std::fprintf(stderr, "window_bench: cannot open a window (%s)\n", problem.c_str());
        std::abort();
    }
    return window;
}

// Shows the game's next frame; true when it was drawn.
bool showFrame(testing_support::GameHarness& game, frontend::GameWindow& window) {
    game.frames(1);
    window.nextFrame().rebuild(game.engine());
    return window.show() == frontend::GameWindow::Outcome::Presented;
}

enum class Scene { Still, ViewMoving, NightRain, Fireworks };

constexpr const char* kNight = "2026-12-24 23:00:00";

// The first seed whose farm rolls rain as its screen starts (0 when none of the first does).
uint64_t rainySeed() {
    for (uint64_t seed = 1; seed < 60; ++seed) {
        testing_support::GameHarness probe("window-bench-rain", kNight, seed);
        probe.newFarm();
        if (game::PointLightManager::Instance()->isRaining) return seed;
    }
    return 0;
}

void frameOfTheFarm(benchmark::State& state, Scene scene) {
    const bool night = scene == Scene::NightRain || scene == Scene::Fireworks;
    const uint64_t seed = night ? rainySeed() : 0;
    if (night && seed == 0) {
        state.SkipWithError("no seed brings rain");
        return;
    }
    bench_support::FullFarm farm("window-frame-bench", night ? kNight : "2026-12-24 10:00:00", seed);
    testing_support::GameHarness& game = farm.game();
    engine::Log log;
    const auto window = openWindow(log);
    // The rain comes two seconds after it is rolled.
    for (int i = 0; i < (night ? 150 : 20); ++i)
        showFrame(game, *window);
    if (scene == Scene::Fireworks) {
        // Enough for a show longer than the benchmark, which runs a frame per 60th of a second.
        game::GameManager::Instance()->countPhaoHoa = 1000;
        game::HomeStay::Instance()->OnPhaoHoaClick();
        for (int i = 0; i < 120; ++i)
            showFrame(game, *window);
    }
    engine::Transform& view = game.engine().mainCamera()->transform();
    size_t allocations = 0;
    size_t drawn = 0;
    double fromLayer = 0.0;
    double share = 0.0;
    float step = 0.02F;
    for (auto _ : state) {
        if (scene == Scene::ViewMoving) {
            engine::Vec3 at = view.position();
            if (std::abs(at.x) > 2.0F) step = -step;
            at.x += step;
            view.setPosition(at);
        }
        bench_support::HeapCount::start();
        drawn += showFrame(game, *window) ? 1 : 0;
        allocations += bench_support::HeapCount::stop();
        share += window->renderer().shareDrawn();
        fromLayer += static_cast<double>(window->renderer().stepsFromLayer()) /
                     static_cast<double>(frontend::FrameRenderer::stepCount(window->nextFrame()));
    }
    const double frames = static_cast<double>(state.iterations());
    state.SetLabel(window->rendererName());
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["drawn"] = static_cast<double>(drawn) / frames;
    // The share of the screen drawn again, on average: a frame drawn in part draws only what changed.
    state.counters["screen_drawn"] = share / frames;
    // The share of the frame's steps copied from the renderer's layer rather than drawn.
    state.counters["from_layer"] = fromLayer / frames;
    state.counters["items"] =
        static_cast<double>(window->nextFrame().world.size() + window->nextFrame().overlay.size());
    state.counters["peak_MB"] = bench_support::HeapCount::peakResidentMegabytes();
    // The peak, and what the front end keeps of it at the end: pictures, texts, copies of the screen.
    const double pictures = static_cast<double>(window->renderer().art().keptBytes()) / (1 << 20);
    const double texts = static_cast<double>(window->renderer().texts().keptBytes()) / (1 << 20);
    const double copies = static_cast<double>(window->renderer().screenCopyBytes()) / (1 << 20);
    state.counters["pictures_MB"] = pictures;
    state.counters["texts_MB"] = texts;
    state.counters["screen_copies_MB"] = copies;
    state.counters["rest_MB"] = state.counters["peak_MB"] - pictures - texts - copies;
}

void BM_FullFarmFrame(benchmark::State& state) {
    frameOfTheFarm(state, Scene::Still);
}
BENCHMARK(BM_FullFarmFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FullFarmFrameViewMoving(benchmark::State& state) {
    frameOfTheFarm(state, Scene::ViewMoving);
}
BENCHMARK(BM_FullFarmFrameViewMoving)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FullFarmFrameNightRain(benchmark::State& state) {
    frameOfTheFarm(state, Scene::NightRain);
}
BENCHMARK(BM_FullFarmFrameNightRain)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FullFarmFrameFireworks(benchmark::State& state) {
    frameOfTheFarm(state, Scene::Fireworks);
}
BENCHMARK(BM_FullFarmFrameFireworks)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_FirstFullFarmFrame(benchmark::State& state) {
    bench_support::FullFarm farm("window-first-bench");
    testing_support::GameHarness& game = farm.game();
    engine::Log log;
    double preparing = 0.0;
    double fromLayer = 0.0;
    // SDL's video stays up between the windows: an X server resets when its last client goes, and
    // a window opened meanwhile would find no display.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    std::unique_ptr<frontend::GameWindow> window;
    for (auto _ : state) {
        state.PauseTiming();
        // A window that has been showing the lobby: its surfaces are made, the farm is new to it.
        window.reset();
        window = openWindow(log);
        for (int turn = 0; turn < 3; ++turn) {
            window->nextFrame().scene = "Menu";
            window->show();
        }
        // The turns of the loading bar: painting a slice each, then making the layer.
        const auto start = std::chrono::steady_clock::now();
        for (int prepared = 0; prepared < 2;) {
            game.frames(1);
            window->nextFrame().rebuild(game.engine());
            if (window->show() == frontend::GameWindow::Outcome::Prepared) ++prepared;
        }
        preparing +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
        const bool shown = showFrame(game, *window);
        state.PauseTiming();
        if (!shown) state.SkipWithError("the farm was not shown");
        fromLayer = static_cast<double>(window->renderer().stepsFromLayer()) /
                    static_cast<double>(frontend::FrameRenderer::stepCount(window->nextFrame()));
        state.ResumeTiming();
    }
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state.counters["from_layer"] = fromLayer;
    state.counters["prepare_ms"] = preparing / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FirstFullFarmFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

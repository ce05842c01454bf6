// The front end's cost of drawing a screen full of texts with SDL's software renderer at 1280x720:
// a board of 114 texts as the game's popups have them (titles, counters with an outline, wrapped
// sentences, short labels), in English so that any text painter can draw them.
//
// - BM_TextScreenFirst: the screen drawn by a new renderer, so every text is laid out and painted.
// - BM_TextScreenSteady: the same screen again and again, every text from its kept texture.
// - BM_TextScreenTicking: every frame six of its counters show a new value, as timers and the top
//   bar's figures do.
//
// Run the same binary built from two revisions to compare two painters side by side.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ShownScene.hpp"
#include "SoftwareCanvas.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/FrameRenderer.hpp"

namespace {

constexpr int kTickingTexts = 6;

const char* const kSentences[] = {
    "Do you want to leave the farm for now?",
    "You get 15 gold and 5 diamonds",
    "The truck is on the road",
    "Open one more slot in the queue?",
    "Warehouses full of food",
    "Happy International Labour Day!",
};
const char* const kLabels[] = {"Wheat",     "Corn",  "Carrot", "Soybean",
                               "Sugarcane", "Bread", "Cookie", "Popcorn"};

engine::Text& text(engine::Scene& s, engine::GameObject& canvas, const std::string& words, engine::Vec2 at,
                   engine::Vec2 size, float fontSize) {
    auto& o = s.createObject("Text", &canvas);
    auto& r = o.addComponent<engine::RectTransform>();
    r.anchoredPosition = at;
    r.sizeDelta = size;
    auto& t = o.addComponent<engine::Text>();
    t.text = words;
    t.fontSize = fontSize;
    return t;
}

// Six rows of nineteen: a title, counters with an outline, labels, and a wrapped sentence a row.
void buildBoard(engine::Scene& s) {
    s.createObject("Main Camera").addComponent<engine::Camera>();
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    for (int row = 0; row < 6; ++row) {
        const float y = 200.0F - static_cast<float>(row) * 75.0F;
        auto& title = text(s, canvas, "Order board", {-330, y}, {120, 30}, 20);
        title.bold = true;
        for (int i = 0; i < 8; ++i) {
            const float x = -230.0F + static_cast<float>(i) * 60.0F;
            auto& counter =
                text(s, canvas, std::to_string(1250 + row * 97 + i * 13), {x, y + 12}, {56, 24}, 16);
            counter.bold = true;
            counter.outline = true;
            text(s, canvas, kLabels[(row + i) % 8], {x, y - 14}, {56, 20}, 13);
        }
        auto& sentence = text(s, canvas, kSentences[row], {320, y}, {150, 60}, 15);
        sentence.wrap = true;
        text(s, canvas, "x" + std::to_string(row + 2), {385, y - 25}, {20, 20}, 12);
    }
}

// The board, shown; its counters tick.
struct Board : bench_support::ShownScene {
    Board() : ShownScene(buildBoard, 1) {}
    // The outlined counters.
    std::vector<engine::Text*> counters() {
        std::vector<engine::Text*> found;
        for (engine::Text* t : engine->scenes().active()->findObjectsOfType<engine::Text>()) {
            if (t->outline && found.size() < kTickingTexts) found.push_back(t);
        }
        return found;
    }
};

void BM_TextScreenFirst(benchmark::State& state) {
    Board board;
    const engine::DrawList list = engine::DrawList::build(*board.engine);
    for (auto _ : state) {
        bench_support::SoftwareCanvas canvas;
        frontend::FrameRenderer frame(canvas.renderer.get(), board.log);
        frame.draw(list);
        SDL_RenderFlush(canvas.renderer.get());
    }
    state.counters["texts"] = static_cast<double>(list.overlay.size());
}
BENCHMARK(BM_TextScreenFirst)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TextScreenSteady(benchmark::State& state) {
    Board board;
    const engine::DrawList list = engine::DrawList::build(*board.engine);
    bench_support::SoftwareCanvas canvas;
    frontend::FrameRenderer frame(canvas.renderer.get(), board.log);
    frame.draw(list);
    for (auto _ : state) {
        frame.draw(list);
        SDL_RenderFlush(canvas.renderer.get());
    }
    state.counters["kept_bytes"] = static_cast<double>(frame.texts().keptBytes());
}
BENCHMARK(BM_TextScreenSteady)->Unit(benchmark::kMillisecond);

void BM_TextScreenTicking(benchmark::State& state) {
    Board board;
    const std::vector<engine::Text*> counters = board.counters();
    engine::DrawList list = engine::DrawList::build(*board.engine);
    bench_support::SoftwareCanvas canvas;
    frontend::FrameRenderer frame(canvas.renderer.get(), board.log);
    frame.draw(list);
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        for (engine::Text* counter : counters)
            counter->text = std::to_string(10000 + tick);
        // Each value shows for two frames, so the painter keeps it at its own size (see SteadyRequests).
        for (int shown = 0; shown < 2; ++shown) {
            list.rebuild(*board.engine);
            frame.draw(list);
            SDL_RenderFlush(canvas.renderer.get());
        }
    }
}
BENCHMARK(BM_TextScreenTicking)->Unit(benchmark::kMillisecond);

}  // namespace

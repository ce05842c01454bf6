// The front end's cost of drawing with SDL's software renderer at 1280x720: one frame of a farm the
// size of a full one (its meadow tiles and road pieces, about 400 sprites, world texts and the
// interface, seen by the farm's camera) once its pictures are made, and the time from creating a
// renderer to its first lobby and first farm frame, when every picture is new.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ShownScene.hpp"
#include "SoftwareCanvas.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/FrameRenderer.hpp"

namespace {

using bench_support::ShownScene;
using bench_support::SoftwareCanvas;

// The name does double duty as object name and picture key, so objects sharing a picture also
// share a name. The position is in world units with z at 0; layering is left to the sorting order.
// The component is returned so that a caller can go on to adjust the object, as land() does to
// turn its road pieces.
engine::SpriteRenderer& sprite(engine::Scene& s, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                               int order = 0) {
    auto& o = s.createObject(name);
    o.transform().setPosition({at.x, at.y, 0});
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = name;
    r.size = size;
    r.sortingOrder = order;
    return r;
}

// Places a bare box under the parent, and image() and text() then add what is seen. The layout
// numbers count from the middle of a canvas 480 units high: the top bar at y 215, 50 high, ends at
// 240.
engine::GameObject& uiElement(engine::Scene& s, engine::GameObject& parent, engine::Vec2 at,
                              engine::Vec2 size) {
    auto& o = s.createObject("Element", &parent);
    auto& r = o.addComponent<engine::RectTransform>();
    r.anchoredPosition = at;
    r.sizeDelta = size;
    return o;
}

void image(engine::Scene& s, engine::GameObject& parent, const std::string& sprite, engine::Vec2 at,
           engine::Vec2 size) {
    uiElement(s, parent, at, size).addComponent<engine::Image>().sprite = sprite;
}

// The style is fixed here, so the words and the box are all that differ between texts.
void text(engine::Scene& s, engine::GameObject& parent, const std::string& words, engine::Vec2 at,
          engine::Vec2 size) {
    auto& t = uiElement(s, parent, at, size).addComponent<engine::Text>();
    t.text = words;
    t.fontSize = 18;
    t.bold = true;
    t.outline = true;
}

// The farm's interface: the top bar with its counters and buttons, and the action panel.
void farmInterface(engine::Scene& s) {
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    image(s, canvas, "ui:TopBar", {0, 215}, {800, 50});
    const char* icons[] = {"icon:Gold", "icon:Ruby", "icon:Experience", "icon:Level"};
    for (int i = 0; i < 4; ++i) {
        // Counters stand 130 apart, at x -320, -190, -60 and 70. Each icon sits 30 left of x, over
        // the left edge of its plate: for the first, the plate spans -355 to -245 and the icon
        // -368 to -332.
        const float x = -320.0F + static_cast<float>(i) * 130.0F;
        image(s, canvas, "ui:Counter", {x + 20, 215}, {110, 28});
        image(s, canvas, icons[i], {x - 30, 215}, {36, 36});
        text(s, canvas, std::to_string(1250 + i * 37), {x + 25, 215}, {80, 28});
    }
    const char* faces[] = {"ui:Pause", "ui:SoundOn", "ui:MusicOn", "ui:ShopButton"};
    for (int i = 0; i < 4; ++i)
        image(s, canvas, faces[i], {230.0F + static_cast<float>(i) * 45.0F, 215}, {40, 40});
    image(s, canvas, "ui:PanelLight", {0, -200}, {520, 70});
    const char* seeds[] = {"icon:Wheat",   "icon:Corn",     "icon:Carrot",
                           "icon:Soybean", "icon:Lavender", "icon:Cut"};
    for (int i = 0; i < 6; ++i) {
        // Six slots centred on the panel, from -210 to 210. The outer tiles reach 240 either way,
        // inside the panel's half width of 260.
        const float x = -210.0F + static_cast<float>(i) * 84.0F;
        image(s, canvas, "ui:Tile", {x, -200}, {60, 60});
        image(s, canvas, seeds[i], {x, -200}, {48, 48});
        text(s, canvas, "x" + std::to_string(i + 3), {x + 18, -218}, {30, 20});
    }
    text(s, canvas, "Plant wheat on the empty plots", {0, 170}, {400, 30});
}

// The land as the game lays it: meadow tiles 12 units square, and road pieces turned along the way.
void land(engine::Scene& s) {
    for (int row = -1; row <= 1; ++row) {
        for (int col = -2; col <= 2; ++col)
            sprite(s, "Ground", {12.0F * col, 12.0F * row}, {12.05F, 12.05F}, -10);
    }
    const float turns[] = {-27.5F, -27.5F, 24.0F, -73.0F};
    for (int i = 0; i < 4; ++i) {
        sprite(s, "Road", {-6.0F + 4.0F * i, -1.0F}, {6.2F, 1.5F}, -9).transform().setLocalRotation(turns[i]);
    }
}

// Comes to 419 sprites: 19 of land, 240 of patches and crops, 60 animals, 90 things and 10
// buildings. The rain and the interface come on top of that.
void buildFarm(engine::Scene& s) {
    s.createObject("Main Camera").addComponent<engine::Camera>().orthographicSize = 7.2F;
    land(s);
    const char* crops[] = {"Wheat_4", "Corn_3", "Carrot_2", "Soybean_4", "Lavender_1", "Sugarcane_4"};
    for (int i = 0; i < 120; ++i) {
        // Twelve plots to a row, ten rows. Plot 25 is column 1, row 2, so it lies at (-6.4, -2.2)
        // and grows crop 25 % 6 = 1, Corn_3. As 12 is a multiple of 6, each column holds a single
        // crop.
        const engine::Vec2 at{-7.5F + static_cast<float>(i % 12) * 1.1F,
                              -4.0F + static_cast<float>(i / 12) * 0.9F};
        sprite(s, "Patch", at, {1, 1});
        // Shares its patch's position, so order 1 is what puts the crop on top.
        sprite(s, crops[i % 6], at, {1, 1}, 1);
    }
    const char* animals[] = {"Chicken_Idle", "Cow_Eat",   "Pig_Hunger",
                             "Sheep_Finish", "Goat_Idle", "Rabbit_Eat"};
    for (int i = 0; i < 60; ++i) {
        // Columns are 0.6 apart and the animals 0.8 wide, so neighbours in a row overlap and are
        // blended over each other.
        sprite(s, animals[i % 6],
               {6.0F + static_cast<float>(i % 6) * 0.6F, -4.0F + static_cast<float>(i / 6) * 0.9F},
               {0.8F, 0.8F}, 2);
    }
    const char* things[] = {"AppleTree_3", "TreeBig",     "StoneSmall", "Sunflower", "WhiteFence",
                            "StreetLight", "CocoaTree_2", "Bench",      "TreeStump", "Scanecrow"};
    for (int i = 0; i < 90; ++i) {
        // Fifteen to a row with ten pictures, so each row starts five pictures further on than the
        // one before: thing 15 begins the second row with StreetLight.
        sprite(s, things[i % 10],
               {-12.0F + static_cast<float>(i % 15) * 1.7F, 3.0F + static_cast<float>(i / 15) * 0.5F},
               {1.2F, 1.2F}, 3);
    }
    const char* buildings[] = {"Nhathucpham", "Nhaluongthuc", "MainHouse",   "Shop",   "OrderBoard",
                               "Bakery_Run",  "FeedMill",     "ChickenCoop", "CowPen", "Car_2"};
    for (int i = 0; i < 10; ++i) {
        sprite(s, buildings[i], {-11.0F + static_cast<float>(i) * 2.4F, 1.5F}, {2.2F, 2.2F}, 4);
    }
    auto& rain = s.createObject("Rain").addComponent<engine::ParticleEmitter>();
    rain.sprite = "Rain";
    rain.area = {18, 2};
    rain.direction = {0, -1};
    rain.speed = 5;
    farmInterface(s);
}

void buildLobby(engine::Scene& s) {
    s.createObject("Main Camera").addComponent<engine::Camera>();
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    image(s, canvas, "ui:LobbyBack", {0, 0}, {854, 480});
    image(s, canvas, "ui:Logo", {0, 150}, {320, 100});
    image(s, canvas, "ui:PlayButton", {0, -60}, {120, 120});
    image(s, canvas, "ui:SoundOn", {350, 200}, {44, 44});
    text(s, canvas, "Tap to play", {0, -150}, {300, 40});
}

// Measures drawing alone: the scene and its draw list are made once, before the timed loop, and
// the same list is drawn each time.
void BM_DrawFarmFrame(benchmark::State& state) {
    ShownScene farm(buildFarm);
    const engine::DrawList list = engine::DrawList::build(*farm.engine);
    SoftwareCanvas canvas;
    // Draws through the canvas's renderer, so the canvas is declared first and outlives it.
    frontend::FrameRenderer frame(canvas.renderer.get(), farm.log);
    // Untimed first draw, which makes the pictures that the timed frames then reuse.
    frame.draw(list);
    for (auto _ : state) {
        frame.draw(list);
        // SDL queues render commands; the flush makes the software renderer carry them out inside
        // the timed loop. Without it the time would miss pixel work.
        SDL_RenderFlush(canvas.renderer.get());
    }
    state.counters["items"] = static_cast<double>(list.world.size() + list.overlay.size());
}
BENCHMARK(BM_DrawFarmFrame)->Unit(benchmark::kMillisecond);

// A frame drawn by a new renderer, so every picture is painted first.
void drawFirstFrame(benchmark::State& state, void (*build)(engine::Scene&)) {
    ShownScene shown(build);
    const engine::DrawList list = engine::DrawList::build(*shown.engine);
    for (auto _ : state) {
        // Both are made anew in each pass, so no picture carries over from the last one. Their
        // construction and destruction fall within the measured time.
        SoftwareCanvas canvas;
        frontend::FrameRenderer frame(canvas.renderer.get(), shown.log);
        frame.draw(list);
        SDL_RenderFlush(canvas.renderer.get());
    }
}

void BM_FirstLobbyFrame(benchmark::State& state) {
    drawFirstFrame(state, buildLobby);
}
// A fixed count replaces the library's own search for enough iterations, which keeps these slow
// first frames to five runs.
BENCHMARK(BM_FirstLobbyFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FirstFarmFrame(benchmark::State& state) {
    drawFirstFrame(state, buildFarm);
}
BENCHMARK(BM_FirstFarmFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

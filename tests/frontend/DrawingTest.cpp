// Pictures drawn by the software renderer: things land where the camera and their transforms say,
// and nowhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/SceneLight.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "frontend/ArtCatalogue.hpp"
#include "frontend/FontLibrary.hpp"
#include "frontend/FrameRenderer.hpp"
#include "frontend/ParticlePainter.hpp"
#include "frontend/PictureDiff.hpp"
#include "frontend/PixelProbe.hpp"
#include "frontend/QuadBlitter.hpp"
#include "frontend/Snapshot.hpp"
#include "frontend/TestMist.hpp"
#include "support/EngineHarness.hpp"

namespace {

using testing_support::countOther;
using testing_support::EngineHarness;
using testing_support::pixel;
using testing_support::Rgb8;

// The harness's camera: 720 pixels show 10 world units, centred on the origin of a 1280x720 screen.
constexpr float kPixelsPerUnit = 72.0F;
engine::Vec2 screenOf(engine::Vec2 world) {
    return {640.0F + world.x * kPixelsPerUnit, 360.0F - world.y * kPixelsPerUnit};
}

const Rgb8 kBackground = Rgb8::of(engine::Color::rgb(120, 180, 90));

engine::SpriteRenderer& sprite(engine::Scene& s, const std::string& name, engine::Vec2 at,
                               engine::Vec2 size) {
    auto& o = s.createObject(name);
    o.transform().setPosition({at.x, at.y, 0});
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.sprite = name;
    r.size = size;
    return r;
}

frontend::SurfacePtr render(EngineHarness& h) {
    return frontend::Snapshot::render(*h.engine);
}

bool covered(SDL_Surface* s, engine::Vec2 world) {
    const engine::Vec2 p = screenOf(world);
    return !pixel(s, static_cast<int>(p.x), static_cast<int>(p.y)).near(kBackground);
}

// A long road piece (it fills its whole box) turned and scaled by its transform: the points along its
// turned length are covered, the points where it would lie unturned are not.
struct Placement {
    float degrees;
    float scale;
    engine::Vec2 along;   // world direction of the road's length after the transform
    engine::Vec2 across;  // a direction in which it must not reach far
};

TEST(Drawing, ItemsLandWhereTheirTransformPutsThem) {
    const Placement cases[] = {
        {0, 1, {1, 0}, {0, 1}},
        {90, 1, {0, 1}, {1, 0}},
        {45, 1.5F, {0.7071F, 0.7071F}, {0.7071F, -0.7071F}},
        {-30, 0.5F, {0.866F, -0.5F}, {0.5F, 0.866F}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE("rotation " + std::to_string(c.degrees) + ", scale " + std::to_string(c.scale));
        EngineHarness h([&](engine::Scene& s) {
            auto& road = sprite(s, "Road", {1, 0.5F}, {4, 0.5F});
            road.transform().setLocalRotation(c.degrees);
            road.transform().setLocalScale({c.scale, c.scale, 1});
        });
        const frontend::SurfacePtr shot = render(h);
        const engine::Vec2 centre{1, 0.5F};
        const float half = 2.0F * c.scale;
        for (const float t : {-0.85F, -0.4F, 0.0F, 0.4F, 0.85F}) {
            EXPECT_TRUE(covered(shot.get(), centre + c.along * (t * half))) << "along " << t;
        }
        EXPECT_FALSE(covered(shot.get(), centre + c.along * (half * 1.15F)));
        EXPECT_FALSE(covered(shot.get(), centre + c.across * (0.25F * c.scale + 0.15F)));
        EXPECT_FALSE(covered(shot.get(), centre + c.across * (half * 0.8F)));
    }
}

TEST(Drawing, ASpriteIsDrawnAtItsPlaceAndOnlyThere) {
    EngineHarness h([](engine::Scene& s) {
        sprite(s, "icon:Gold", {-3, 2}, {1, 1});
        s.find("Main Camera")->transform().setPosition({-1, 1, -10});
    });
    const frontend::SurfacePtr shot = render(h);
    // The camera looks at (-1, 1), so the coin at (-3, 2) is 2 units left of and 1 above the centre.
    const engine::Vec2 at{640 - 2 * kPixelsPerUnit, 360 - kPixelsPerUnit};
    EXPECT_FALSE(pixel(shot.get(), static_cast<int>(at.x), static_cast<int>(at.y)).near(kBackground));
    const int x0 = static_cast<int>(at.x - kPixelsPerUnit * 0.5F) - 1;
    const int y0 = static_cast<int>(at.y - kPixelsPerUnit * 0.5F) - 1;
    const int all = countOther(shot.get(), kBackground, 0, 0, 1280, 720);
    const int inside = countOther(shot.get(), kBackground, x0, y0, x0 + 75, y0 + 75);
    EXPECT_GT(inside, 1500);
    EXPECT_EQ(all, inside);
}

TEST(Drawing, TextIsDrawnInsideItsBoxOnly) {
    EngineHarness h([](engine::Scene& s) {
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        auto& label = s.createObject("Label", &canvas);
        auto& r = label.addComponent<engine::RectTransform>();
        r.anchoredPosition = {100, -50};
        r.sizeDelta = {300, 60};
        auto& t = label.addComponent<engine::Text>();
        t.text = "Harvest the wheat";
        t.fontSize = 24;
        t.color = engine::Color::rgb(250, 240, 200);
        t.outline = true;
    });
    const frontend::SurfacePtr shot = render(h);
    // The canvas is scaled 1.5 times (720 / 480): the box is 450 x 90 pixels about (790, 435).
    const int inside = countOther(shot.get(), kBackground, 565, 390, 1015, 480);
    EXPECT_GT(inside, 800);
    EXPECT_EQ(countOther(shot.get(), kBackground, 0, 0, 1280, 720), inside);
}

TEST(Drawing, NothingIsDrawnOutsideTheClipOrTheScreen) {
    engine::Log log;
    engine::DrawList list;
    list.background = engine::Color::black();
    engine::DrawItem big;
    big.kind = engine::DrawItem::Kind::Image;
    big.sprite = "ui:ButtonGreen";
    // Far larger than the screen and hanging over every edge, as the farm's ground does.
    big.toScreen = {1, 0, 0, -1, -500, 1000};
    big.local = {0, 0, 1400, 1300};
    big.clip = engine::Rect{100, 50, 200, 120};
    list.overlay.push_back(big);
    const frontend::SurfacePtr shot = frontend::Snapshot::render(list, 400, 300, log);
    const Rgb8 black{0, 0, 0};
    EXPECT_EQ(countOther(shot.get(), black, 100, 50, 300, 170), 200 * 120);
    EXPECT_EQ(countOther(shot.get(), black, 0, 0, 400, 300), 200 * 120);
}

TEST(Drawing, AnUnknownNameShowsAPlaceholderAndIsLoggedOnce) {
    EngineHarness h([](engine::Scene& s) { sprite(s, "NoSuchThing", {0, 0}, {2, 2}); });
    const frontend::SurfacePtr shot = render(h);
    EXPECT_FALSE(pixel(shot.get(), 640 - 50, 360 - 50).near(kBackground));
    EXPECT_FALSE(pixel(shot.get(), 640, 360).near(kBackground));
    // However often and at whatever size it is asked for, the name is reported once.
    engine::Log log;
    int reports = 0;
    log.addSink([&](engine::LogLevel, std::string_view line) {
        reports += line.find("NoSuchThing") != std::string_view::npos;
    });
    const frontend::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
    const frontend::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    frontend::FontLibrary fonts(log);
    frontend::ArtCatalogue art(renderer.get(), log, fonts);
    for (const float size : {16.0F, 64.0F, 16.0F})
        EXPECT_NE(art.texture("NoSuchThing", size, size).texture, nullptr);
    EXPECT_EQ(reports, 1);
}

TEST(Drawing, NightDarkensTheWorldButNotTheInterfaceAndLampsGlow) {
    EngineHarness h([](engine::Scene& s) {
        s.createObject("Sun").addComponent<engine::SceneLight>().global = true;
        auto& lamp = s.createObject("Lamp");
        lamp.transform().setPosition({5, 0, 0});
        lamp.addComponent<engine::SceneLight>().range = 2;
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        auto& panel = s.createObject("Panel", &canvas);
        panel.addComponent<engine::RectTransform>().anchoredPosition = {-300, 150};
        panel.addComponent<engine::Image>().color = engine::Color::rgb(120, 180, 90);
    });
    h.engine->scenes().active()->find("Sun")->getComponent<engine::SceneLight>()->intensity = 0.3F;
    const frontend::SurfacePtr shot = render(h);
    const Rgb8 dark = pixel(shot.get(), 640, 360);
    EXPECT_NEAR(dark.g, 180 * 0.3, 4);
    // The lamp at (5, 0) lights its surroundings; the panel keeps the day's colour.
    EXPECT_GT(pixel(shot.get(), 640 + 5 * 72, 360).g, dark.g + 60);
    EXPECT_TRUE(pixel(shot.get(), 640 - 450, 360 - 225).near(kBackground));
}

// A scene whose daylight is set below 1 shows its own colours by day, and at night sinks to its
// moonlight, not to black.
TEST(Drawing, ASceneLightShowsFullDaylightAtItsFullIntensityAndItsDarkColourWhenOut) {
    EngineHarness h([](engine::Scene& s) {
        auto& sun = s.createObject("Sun").addComponent<engine::SceneLight>();
        sun.global = true;
        sun.intensity = 0.6F;
        sun.fullIntensity = 0.6F;
        sun.darkColor = engine::Color::rgb(64, 64, 128);
    });
    EXPECT_TRUE(pixel(render(h).get(), 640, 360).near(kBackground));
    h.engine->scenes().active()->find("Sun")->getComponent<engine::SceneLight>()->intensity = 0.0F;
    const Rgb8 night = pixel(render(h).get(), 640, 360);
    EXPECT_NEAR(night.r, 120 * 64 / 255, 4);
    EXPECT_NEAR(night.g, 180 * 64 / 255, 4);
    EXPECT_NEAR(night.b, 90 * 128 / 255, 4);
}

// A burst throws all its sparks at once, every way: a moment later they ring its centre, and once
// they have died nothing is left.
TEST(Drawing, ABurstOfParticlesFliesOutEveryWayAndEnds) {
    EngineHarness h([](engine::Scene& s) {
        auto& sparks = s.createObject("Sparks").addComponent<engine::ParticleEmitter>();
        sparks.area = {0.05F, 0.05F};
        sparks.spreadDegrees = 360.0F;
        sparks.speed = 3.0F;
        sparks.lifetime = 1.0F;
        sparks.emitSeconds = 0.05F;
        sparks.ratePerSecond = 2000.0F;
        sparks.size = 0.15F;
        sparks.loop = false;
        sparks.startColor = engine::Color::rgb(255, 240, 60);
    });
    h.seconds(0.5);
    const frontend::SurfacePtr shot = render(h);
    // About 1.5 units out in every direction, nothing left at the centre.
    for (const engine::Vec2 way :
         {engine::Vec2{1, 0}, engine::Vec2{-1, 0}, engine::Vec2{0, 1}, engine::Vec2{0, -1}}) {
        const engine::Vec2 at = screenOf(way * 1.5F);
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        EXPECT_GT(countOther(shot.get(), kBackground, x - 30, y - 30, x + 30, y + 30), 20)
            << way.x << "," << way.y;
    }
    EXPECT_TRUE(pixel(shot.get(), 640, 360).near(kBackground));
    h.seconds(0.6);
    EXPECT_EQ(countOther(render(h).get(), kBackground, 0, 0, 1280, 720), 0);
}

TEST(Drawing, TheSameFrameGivesTheSamePixels) {
    EngineHarness h([](engine::Scene& s) {
        sprite(s, "Ground", {0, 0}, {20, 12});
        sprite(s, "Wheat_4", {-2, 0}, {1.5F, 1.5F});
        sprite(s, "Cow_Finish", {2, 1}, {2, 2}).flipX = true;
        auto& rain = s.createObject("Rain").addComponent<engine::ParticleEmitter>();
        rain.sprite = "Rain";
        rain.area = {10, 2};
        rain.direction = {0, -1};
        rain.speed = 4;
    });
    h.seconds(1.0);
    const frontend::SurfacePtr a = render(h);
    const frontend::SurfacePtr b = render(h);
    const frontend::PictureDifference same = frontend::PictureDiff::compare(a.get(), b.get(), 0);
    EXPECT_TRUE(same.sameSize);
    EXPECT_EQ(same.differentPixels, 0);
    // A moment later the rain has moved.
    h.frames(6);
    const frontend::SurfacePtr c = render(h);
    EXPECT_GT(frontend::PictureDiff::compare(a.get(), c.get(), 8).differentPixels, 50);
}

// The leading steps that did not change come from the renderer's layer; the picture is the one a
// whole new drawing gives, pixel for pixel.
TEST(Drawing, AFrameDrawnPartlyFromTheLayerIsTheFrameDrawnWhole) {
    EngineHarness h([](engine::Scene& s) {
        sprite(s, "Ground", {0, 0}, {20, 12});
        sprite(s, "Road", {-2, 1}, {6, 1.5F}).transform().setLocalRotation(-27.5F);
        sprite(s, "Wheat_4", {-2, 0}, {1.5F, 1.5F});
        sprite(s, "Cow_Finish", {2, 1}, {2, 2}).flipX = true;
        sprite(s, "MainHouse", {4, -2}, {3, 3});
        auto& canvas = s.createObject("Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        auto& label = s.createObject("Label", &canvas);
        label.addComponent<engine::RectTransform>().sizeDelta = {200, 40};
        label.addComponent<engine::Text>().text = "3000";
    });
    h.frames(1);
    const engine::DrawList first = engine::DrawList::build(*h.engine);
    // Something in the middle moves and the text changes; the ground and the road stay.
    h.scene().find("Cow_Finish")->transform().setPosition({2.5F, 1, 0});
    h.scene().find("Label")->getComponent<engine::Text>()->text = "3010";
    h.frames(1);
    const engine::DrawList second = engine::DrawList::build(*h.engine);
    ASSERT_EQ(frontend::FrameRenderer::firstDifference(second, first), 4U);

    const frontend::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    const frontend::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    frontend::FrameRenderer frame(renderer.get(), h.log);
    // Drawn until no stand-in keeps a step out of the layer.
    frame.draw(first);
    frame.draw(first, &first);
    frame.draw(first, &first);
    EXPECT_EQ(frame.stepsFromLayer(), frontend::FrameRenderer::stepCount(first));
    frame.draw(second, &first);
    EXPECT_EQ(frame.stepsFromLayer(), 4U);
    // What the first frame of the new text drew from a stand-in is drawn again, as a window does.
    if (frame.provisional()) frame.draw(second, &second);
    SDL_RenderPresent(renderer.get());
    const frontend::SurfacePtr whole = frontend::Snapshot::render(second, 1280, 720, h.log);
    EXPECT_EQ(frontend::PictureDiff::compare(surface.get(), whole.get(), 0).differentPixels, 0);
}

// A mist of large soft puffs is drawn as one field at a quarter of the resolution on the software
// renderer; it looks as the puffs drawn one by one do.
TEST(Drawing, AMistDrawnAsOneFieldLooksLikeItsPuffsDrawnOneByOne) {
    EngineHarness h([](engine::Scene& s) { testing_support::addMist(s); });
    h.seconds(5.0);
    const engine::DrawList list = engine::DrawList::build(*h.engine);
    const engine::DrawItem& fog = list.world.front();
    auto drawn = [&](bool asField) {
        frontend::SurfacePtr surface(
            SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
        const frontend::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        SDL_SetRenderDrawColor(renderer.get(), 120, 180, 90, 255);
        SDL_RenderClear(renderer.get());
        frontend::FontLibrary fonts(h.log);
        frontend::ArtCatalogue art(renderer.get(), h.log, fonts, true);
        frontend::ParticlePainter painter(renderer.get(), art, asField);
        frontend::QuadBlitter blitter(renderer.get(), true);
        blitter.setArea(1280, 720, std::nullopt);
        painter.draw(fog, blitter);
        SDL_RenderPresent(renderer.get());
        return surface;
    };
    const frontend::SurfacePtr field = drawn(true);
    const frontend::SurfacePtr oneByOne = drawn(false);
    const frontend::PictureDifference d = frontend::PictureDiff::compare(field.get(), oneByOne.get(), 6);
    EXPECT_LT(d.differentShare, 0.01);
    EXPECT_LE(d.largestDelta, 16);
    // And the mist is there at all, made of a picture of one colour (only those make a field).
    EXPECT_GT(countOther(field.get(), kBackground, 0, 0, 1280, 720), 100000);
    const frontend::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    const frontend::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    frontend::FontLibrary fonts(h.log);
    frontend::ArtCatalogue art(renderer.get(), h.log, fonts, true);
    EXPECT_TRUE(art.texture("Fog", 200, 200).oneColour);
    EXPECT_FALSE(art.texture("Cow_Idle", 200, 200).oneColour);
}

// Every name the sprite list promises has art of its own.
TEST(Drawing, EverySpriteNameInTheListHasArt) {
    std::ifstream doc(std::string(TILLHAVEN_SOURCE_DIR) + "/docs/sprites.md");
    ASSERT_TRUE(doc.good());
    engine::Log log;
    const frontend::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    const frontend::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    frontend::FontLibrary fonts(log);
    const frontend::ArtCatalogue art(renderer.get(), log, fonts);
    const std::set<std::string> notSprites{
        "SpriteRenderer::sprite", "Image::sprite", "ConstGame", "Idle", "Hunger", "Eat", "Finish",
        "Firework_<colour>"};
    std::string line;
    int checked = 0;
    while (std::getline(doc, line)) {
        if (line.rfind('|', 0) != 0) continue;
        // Every `quoted` word of the table's row.
        for (size_t open = line.find('`'); open != std::string::npos; open = line.find('`', open + 1)) {
            const size_t close = line.find('`', open + 1);
            if (close == std::string::npos) break;
            const std::string name = line.substr(open + 1, close - open - 1);
            open = close;
            if (name.find('<') != std::string::npos || name.find(' ') == 0 || notSprites.contains(name))
                continue;
            if (name.find('"') != std::string::npos || name.find("…") != std::string::npos) continue;
            EXPECT_TRUE(art.knows(name)) << name;
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace

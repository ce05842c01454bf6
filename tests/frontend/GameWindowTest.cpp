// The window on SDL's dummy video driver: it draws a frame only when it changed, paints a new
// scene's pictures before it shows it, and draws nothing while hidden.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/services/Log.hpp"
#include "frontend/GameWindow.hpp"
#include "frontend/ParticlePainter.hpp"
#include "frontend/PictureDiff.hpp"
#include "frontend/PixelProbe.hpp"
#include "frontend/Snapshot.hpp"
#include "frontend/TestMist.hpp"
#include "support/EngineHarness.hpp"

namespace {

using Outcome = frontend::GameWindow::Outcome;

engine::DrawItem picture(const std::string& name, float x) {
    engine::DrawItem item;
    item.sprite = name;
    item.toScreen = engine::Affine2::trs({x, 200}, 0, {80, -80});
    item.local = {-0.5F, -0.5F, 1, 1};
    return item;
}

void fill(engine::DrawList& list, const std::string& scene, float x) {
    list.scene = scene;
    list.world.assign({picture("Wheat_4", 100), picture("Cow_Idle", x)});
    list.overlay.clear();
}

struct Window {
    Window() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        log.addSink([this](engine::LogLevel, std::string_view text) { lines += std::string(text) + '\n'; });
        frontend::WindowSettings settings;
        settings.width = 640;
        settings.height = 400;
        settings.paced = false;
        // A new scene is painted in one turn however slow the machine (a sanitizer build, a busy
        // machine), so the turns each test counts are the same everywhere.
        settings.prepareSlice = 1e6;
        std::string problem;
        window = frontend::GameWindow::open(settings, log, problem);
        EXPECT_NE(window, nullptr) << problem;
    }
    ~Window() {
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }
    Outcome show(const std::string& scene, float x) {
        fill(window->nextFrame(), scene, x);
        return window->show();
    }
    engine::Log log;
    std::string lines;
    std::unique_ptr<frontend::GameWindow> window;
};

TEST(GameWindow, DrawsAFrameOnlyWhenItChangedOrItsPictureWasLost) {
    Window w;
    ASSERT_NE(w.window, nullptr);
    EXPECT_EQ(w.window->rendererName(), "software");
    // A new scene: its pictures are painted, its layer made, then it shows.
    EXPECT_EQ(w.show("Farm", 300), Outcome::Prepared);
    const size_t painted = w.window->renderer().art().texturesPainted();
    EXPECT_GT(painted, 0U);
    EXPECT_EQ(w.show("Farm", 300), Outcome::Prepared);
    EXPECT_EQ(w.show("Farm", 300), Outcome::Presented);
    EXPECT_EQ(w.window->renderer().art().texturesPainted(), painted);
    EXPECT_NE(w.lines.find("scene Farm shows"), std::string::npos);

    EXPECT_EQ(w.show("Farm", 300), Outcome::Unchanged);
    EXPECT_EQ(w.show("Farm", 320), Outcome::Presented);
    w.window->invalidate();
    EXPECT_EQ(w.show("Farm", 320), Outcome::Presented);
    EXPECT_EQ(w.show("Farm", 320), Outcome::Unchanged);

    SDL_HideWindow(w.window->handle());
    EXPECT_EQ(w.show("Farm", 340), Outcome::Hidden);
    SDL_ShowWindow(w.window->handle());
    EXPECT_EQ(w.show("Farm", 340), Outcome::Presented);
    // Another scene is prepared again before it shows.
    EXPECT_EQ(w.show("Menu", 340), Outcome::Prepared);
}

// A picture shown at a new size is drawn from one at hand until the size holds; a frame drawn so is
// drawn again even if nothing moves, so what stays on the screen is the picture made at its size.
TEST(GameWindow, AFrameDrawnWithStandInsIsDrawnAgainWhenItHolds) {
    Window w;
    ASSERT_NE(w.window, nullptr);
    for (int turn = 0; turn < 4; ++turn)
        w.show("Farm", 300);
    engine::DrawList grown;
    fill(grown, "Farm", 300);
    grown.world.back().toScreen = engine::Affine2::trs({300, 200}, 0, {113, -113});
    w.window->nextFrame() = grown;
    EXPECT_EQ(w.window->show(), Outcome::Presented);
    EXPECT_TRUE(w.window->renderer().provisional());
    w.window->nextFrame() = grown;
    EXPECT_EQ(w.window->show(), Outcome::Presented);
    EXPECT_FALSE(w.window->renderer().provisional());
    w.window->nextFrame() = grown;
    EXPECT_EQ(w.window->show(), Outcome::Unchanged);
    const frontend::SurfacePtr expected = frontend::Snapshot::render(grown, 640, 400, w.log);
    SDL_Surface* screen = SDL_GetWindowSurface(w.window->handle());
    EXPECT_EQ(frontend::PictureDiff::compare(screen, expected.get(), 0).differentPixels, 0);
}

// At night the window multiplies the light over its own pixels: the picture is the one the renderer's
// multiplying copy draws, within a few steps where the lamp's soft glow is stretched.
TEST(GameWindow, TheNightLightOnTheWindowIsTheOneARendererDraws) {
    Window w;
    ASSERT_NE(w.window, nullptr);
    engine::DrawList night;
    fill(night, "Farm", 300);
    night.background = engine::Color::rgb(90, 160, 80);
    night.ambient = 0.2F;
    night.ambientColor = engine::Color::rgb(255, 240, 220);
    night.ambientDark = engine::Color::rgb(30, 40, 90);
    night.lights.push_back({{310, 190}, 120.0F, 1.0F, engine::Color::rgb(255, 220, 150)});
    Outcome shown = Outcome::Preparing;
    for (int turn = 0; turn < 10 && shown != Outcome::Presented; ++turn) {
        w.window->nextFrame() = night;
        shown = w.window->show();
    }
    ASSERT_EQ(shown, Outcome::Presented);
    // The cow walks: the light goes onto the window itself again, not into the renderer's layer.
    night.world.back().toScreen = engine::Affine2::trs({320, 200}, 0, {80, -80});
    w.window->nextFrame() = night;
    ASSERT_EQ(w.window->show(), Outcome::Presented);
    const frontend::SurfacePtr expected = frontend::Snapshot::render(night, 640, 400, w.log);
    SDL_Surface* screen = SDL_GetWindowSurface(w.window->handle());
    const frontend::PictureDifference difference = frontend::PictureDiff::compare(screen, expected.get(), 6);
    EXPECT_EQ(difference.differentPixels, 0) << "largest difference " << difference.largestDelta;
    // Dark away from the lamp, and brighter under it.
    const testing_support::Rgb8 far = testing_support::pixel(screen, 600, 380);
    const testing_support::Rgb8 under = testing_support::pixel(screen, 310, 130);
    EXPECT_LT(far.g, 100);
    EXPECT_GT(under.g, far.g + 20);
}

// The rain's mist laid over the window's pixels is the mist the renderer's own blending copy lays.
TEST(GameWindow, TheMistOnTheWindowIsTheOneARendererDraws) {
    Window w;
    ASSERT_NE(w.window, nullptr);
    testing_support::EngineHarness h([](engine::Scene& s) { testing_support::addMist(s); });
    h.seconds(5.0);
    Outcome shown = Outcome::Preparing;
    for (int turn = 0; turn < 10; ++turn) {
        h.frames(1);
        w.window->nextFrame().rebuild(*h.engine);
        w.window->nextFrame().background = engine::Color::rgb(120, 180, 90);
        shown = w.window->show();
    }
    // On the screen: drawn, or the same mist as the frame before.
    ASSERT_TRUE(shown == Outcome::Presented || shown == Outcome::Unchanged);
    // A fifth of a second on, the field is made anew for the frame shown.
    h.seconds(0.2);
    engine::DrawList list = engine::DrawList::build(*h.engine);
    list.background = engine::Color::rgb(120, 180, 90);
    w.window->nextFrame() = list;
    ASSERT_EQ(w.window->show(), Outcome::Presented);
    const frontend::SurfacePtr expected = frontend::Snapshot::render(list, 640, 400, w.log);
    SDL_Surface* screen = SDL_GetWindowSurface(w.window->handle());
    const frontend::PictureDifference d = frontend::PictureDiff::compare(screen, expected.get(), 4);
    EXPECT_EQ(d.differentPixels, 0) << "largest difference " << d.largestDelta;
    EXPECT_GT(testing_support::countOther(screen, {120, 180, 90}, 0, 0, 640, 400), 50000);
}

// While only what lies over the mist moves, the window puts back its pixels as the still farm and the
// mist left them, and the frame is the one drawn whole with that mist.
TEST(GameWindow, AFrameInWhichOnlyTheDropsFallPutsBackTheKeptMist) {
    Window w;
    ASSERT_NE(w.window, nullptr);
    testing_support::EngineHarness h([](engine::Scene& s) { testing_support::addMist(s); });
    h.seconds(5.0);
    const auto rainy = [&h](float cowAt) {
        engine::DrawList list = engine::DrawList::build(*h.engine);
        list.scene = "Farm";
        list.background = engine::Color::rgb(120, 180, 90);
        list.world.insert(list.world.begin(), picture("Wheat_4", 100));
        list.world.push_back(picture("Cow_Idle", cowAt));
        return list;
    };
    Outcome shown = Outcome::Preparing;
    for (int turn = 0; turn < 10; ++turn) {
        h.frames(1);
        w.window->nextFrame() = rainy(300);
        shown = w.window->show();
    }
    // On the screen: drawn, or the same mist as the frame before.
    ASSERT_TRUE(shown == Outcome::Presented || shown == Outcome::Unchanged);
    h.seconds(0.2);
    engine::DrawList made = rainy(300);
    w.window->nextFrame() = made;
    ASSERT_EQ(w.window->show(), Outcome::Presented);
    // A moment on, within the mist's refresh, and the cow has walked.
    engine::DrawList next = made;
    next.world.back() = picture("Cow_Idle", 330);
    for (engine::DrawItem& item : next.world) {
        if (item.kind == engine::DrawItem::Kind::Particles) item.particleTime += 0.01;
    }
    w.window->nextFrame() = next;
    ASSERT_EQ(w.window->show(), Outcome::Presented);
    EXPECT_EQ(w.window->renderer().stepsFromLayer(), 3U);
    made.world.back() = next.world.back();
    const frontend::SurfacePtr expected = frontend::Snapshot::render(made, 640, 400, w.log);
    SDL_Surface* screen = SDL_GetWindowSurface(w.window->handle());
    const frontend::PictureDifference d = frontend::PictureDiff::compare(screen, expected.get(), 4);
    EXPECT_EQ(d.differentPixels, 0) << "largest difference " << d.largestDelta;
}

// A frame that changed in a few places draws and presents only those, and the window then shows what
// the frame drawn whole shows; a move of less than a pixel changes nothing, so nothing is drawn.
TEST(GameWindow, AFrameDrawnInPartShowsWhatTheFrameDrawnWholeShows) {
    Window w;
    ASSERT_NE(w.window, nullptr);
    testing_support::EngineHarness h([](engine::Scene& s) {
        testing_support::addMist(s);
        auto& drops = s.createObject("Drops").addComponent<engine::ParticleEmitter>();
        drops.sprite = "Rain";
        drops.area = {14, 1};
        drops.direction = {-0.16F, -1.0F};
        drops.spreadDegrees = 3;
        drops.speed = 9;
        drops.lifetime = 1;
        drops.ratePerSecond = 60;
        drops.size = 0.6F;
        s.findPath("Drops")->transform().setLocalPosition({0, 4, 0});
    });
    h.seconds(3.0);
    engine::DrawItem button = picture("ui:ButtonGreen", 560);
    button.world = false;
    button.toScreen = engine::Affine2::trs({560, 60}, 0, {120, -50});
    engine::DrawItem count;
    count.kind = engine::DrawItem::Kind::Text;
    count.world = false;
    count.text = "12:00";
    count.fontSize = 20;
    count.toScreen = engine::Affine2::trs({80, 370}, 0, {1, -1});
    count.local = {-60, -15, 120, 30};
    float cowAt = 300;
    float rocketAt = 150;
    float flash = 0.0F;
    const auto frame = [&]() {
        engine::DrawList list = engine::DrawList::build(*h.engine);
        list.scene = "Farm";
        list.background = engine::Color::rgb(90, 160, 80);
        list.world.insert(list.world.begin(), picture("Wheat_4", 100));
        list.world.push_back(picture("Cow_Idle", cowAt));
        list.ambient = 0.3F;
        list.ambientColor = engine::Color::rgb(255, 240, 220);
        list.ambientDark = engine::Color::rgb(30, 40, 90);
        list.lights.push_back({{310, 190}, 120.0F, 1.0F, engine::Color::rgb(255, 220, 150)});
        list.lights.push_back({{rocketAt, 100}, 40.0F, 0.7F, engine::Color::rgb(255, 200, 140)});
        list.lights.push_back({{480, 260}, 90.0F, flash, engine::Color::rgb(120, 190, 255)});
        list.overlay = {button, count};
        return list;
    };
    const auto showFrame = [&] {
        w.window->nextFrame() = frame();
        return w.window->show();
    };
    const auto mistRefresh = [&] {
        const engine::DrawList list = frame();
        return frontend::ParticlePainter::fieldRefresh(list.world[1]);
    };
    const auto showsTheWholeFrame = [&](const char* what) {
        // What was drawn from a stand-in is drawn again the next turns, as the window loop does.
        for (int turn = 0; turn < 3 && w.window->renderer().provisional(); ++turn)
            showFrame();
        const frontend::SurfacePtr expected = frontend::Snapshot::render(frame(), 640, 400, w.log);
        SDL_Surface* screen = SDL_GetWindowSurface(w.window->handle());
        const frontend::PictureDifference d = frontend::PictureDiff::compare(screen, expected.get(), 6);
        EXPECT_EQ(d.differentPixels, 0) << what << ": largest difference " << d.largestDelta;
    };
    for (int turn = 0; turn < 10; ++turn)
        showFrame();
    showsTheWholeFrame("the first frames");
    const struct {
        const char* what;
        std::function<void()> change;
        bool drawn;
        bool inPart;
    } changes[] = {
        {"the cow walks a pixel and a half", [&] { cowAt += 1.5F; }, true, true},
        {"the cow walks a fifth of a pixel", [&] { cowAt += 0.2F; }, false, false},
        {"the button's glow fades", [&] { button.color.a = 0.6F; }, true, true},
        {"the count-down counts", [&] { count.text = "11:59"; }, true, true},
        {"a rocket's glow rises", [&] { rocketAt += 6; }, true, true},
        {"a burst flashes", [&] { flash = 0.9F; }, true, true},
        {"the flash fades", [&] { flash = 0.4F; }, true, true},
        {"the drops fall and the mist drifts", [&] { h.seconds(0.3); }, true, false},
        {"the drops fall under the same mist",
         [&] {
             // From the first frame of a refresh of the mist, the next one shows the same mist.
             for (const int64_t refresh = mistRefresh(); mistRefresh() == refresh;) {
                 h.frames(1);
                 showFrame();
             }
             h.frames(1);
         },
         true, true},
    };
    for (const auto& c : changes) {
        c.change();
        EXPECT_EQ(showFrame(), c.drawn ? Outcome::Presented : Outcome::Unchanged) << c.what;
        if (c.inPart) {
            EXPECT_LT(w.window->renderer().shareDrawn(), 0.5) << c.what;
        }
        showsTheWholeFrame(c.what);
    }
}

// A scene that follows another shows its own picture only, however much of the first one the
// renderer's layer held.
TEST(GameWindow, ANewSceneShowsNothingOfTheOneBefore) {
    Window w;
    ASSERT_NE(w.window, nullptr);
    for (int turn = 0; turn < 5; ++turn)
        w.show("Farm", 300.0F + static_cast<float>(turn));
    engine::DrawList lobby;
    fill(lobby, "Menu", 500);
    lobby.background = engine::Color::rgb(40, 60, 200);
    lobby.world.pop_back();
    Outcome shown = Outcome::Preparing;
    for (int turn = 0; turn < 10 && shown != Outcome::Presented; ++turn) {
        w.window->nextFrame() = lobby;
        shown = w.window->show();
    }
    ASSERT_EQ(shown, Outcome::Presented);
    const frontend::SurfacePtr expected = frontend::Snapshot::render(lobby, 640, 400, w.log);
    SDL_Surface* screen = SDL_GetWindowSurface(w.window->handle());
    EXPECT_EQ(frontend::PictureDiff::compare(screen, expected.get(), 0).differentPixels, 0);
}

}  // namespace

/*
 * Checks that dragging and zooming the view cannot lose the farm, on several screen sizes. The
 * view moves the Farm object under the camera, so the tests read the farm's position and compare
 * it with what GizmosController::Bounded allows. Real drags go through the fixture from a spot of
 * bare ground, which is searched for again each time because the farm has moved. The last test
 * runs a whole script through the headless runner and expects the look command to fail cleanly.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessRunner.hpp"
#include "engine/Engine.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/services/Log.hpp"
#include "engine/ui/UiEventSystem.hpp"
#include "game/TillhavenGame.hpp"
#include "game/catalogue/PoolTable.hpp"
#include "game/environment/GizmosController.hpp"
#include "game/inspect/FarmObjects.hpp"
#include "support/FarmFixture.hpp"

namespace {

using testing_support::FarmFixture;

// Writes a point as the screen target that the fixture's drag takes.
std::string at(engine::Vec2 p) {
    return "screen:" + std::to_string(p.x) + "," + std::to_string(p.y);
}

// A point of the screen's middle band where a press lands on bare ground, not on a farm object.
engine::Vec2 bareGround(FarmFixture& f) {
    engine::Engine& e = f.h.engine();
    const engine::Vec2 size = e.screen().size();
    // Steps through a grid over the middle of the screen and takes the first point that is neither
    // over the UI nor over a collider.
    for (float x = 0.3F; x < 0.75F; x += 0.05F) {
        for (float y = 0.35F; y < 0.7F; y += 0.05F) {
            const engine::Vec2 p{size.x * x, size.y * y};
            const engine::Vec2 world = e.mainCamera()->screenToWorld(p, e.screen());
            if (!e.ui().isOverUi(p) && e.physics().overlapPointAll(world).empty()) return p;
        }
    }
    // Records the failure but still returns the centre, so the calling test can run on to its
    // other checks.
    ADD_FAILURE() << "no bare ground in sight";
    return size * 0.5F;
}

// How many of the farm's buildings, plots and pens stand on the screen: the farm a player knows.
int inSight(FarmFixture& f) {
    engine::Engine& e = f.h.engine();
    // Six fixed objects by path, then whatever children the pools of plots and pens hold at this
    // moment.
    std::vector<engine::GameObject*> things;
    for (const char* fixed : {game::FarmObjects::kBarn, game::FarmObjects::kSilo, game::FarmObjects::kShop,
                              game::FarmObjects::kOrderBoard, game::FarmObjects::kTruck, "Farm/MainHouse"})
        things.push_back(game::FarmObjects::Find(e, fixed));
    for (const auto pool : {game::PoolTable::Id::Plots, game::PoolTable::Id::Pens}) {
        for (engine::GameObject* child : game::FarmObjects::Pool(e, pool)->children())
            things.push_back(child);
    }
    int count = 0;
    const engine::Vec2 size = e.screen().size();
    for (const engine::GameObject* o : things) {
        // A path that finds nothing gives null, and pooled children may be inactive; neither
        // counts as seen.
        if (o == nullptr || !o->activeInHierarchy()) continue;
        const engine::Vec2 p = e.mainCamera()->worldToScreen(o->transform().position().xy(), e.screen());
        // Only the object's own position is tested, not its picture, so a building that is partly
        // visible may still count as out of sight.
        count += p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y ? 1 : 0;
    }
    return count;
}

const std::vector<std::pair<int, int>> kScreens{{1280, 720}, {800, 480}, {1920, 1080}};

TEST(ViewBounds, HoweverFarTheViewIsDraggedPartOfTheFarmStaysInSight) {
    for (const auto& [w, h] : kScreens) {
        // One farm serves all eight directions of a screen, so each direction starts from where
        // the last one left the view.
        FarmFixture f("bounds-" + std::to_string(w));
        f.h.engine().screen().resize(w, h);
        const engine::Vec2 size{static_cast<float>(w), static_cast<float>(h)};
        for (const engine::Vec2 way :
             {engine::Vec2{1, 0}, engine::Vec2{1, 1}, engine::Vec2{0, 1}, engine::Vec2{-1, 1},
              engine::Vec2{-1, 0}, engine::Vec2{-1, -1}, engine::Vec2{0, -1}, engine::Vec2{1, -1}}) {
            // Eight drags of up to 0.4 of the screen add up to about three screens, meant to reach
            // the bound from the opposite one.
            for (int drag = 0; drag < 8; ++drag) {
                const engine::Vec2 from = bareGround(f);
                // The end of the drag stays a pixel inside the screen. On a width of 1280, a start
                // at 896 plus 512 would be 1408 and is cut to 1279.
                const engine::Vec2 to{std::clamp(from.x + way.x * size.x * 0.4F, 1.0F, size.x - 1),
                                      std::clamp(from.y + way.y * size.y * 0.4F, 1.0F, size.y - 1)};
                f.drag({at(from), at(to)});
            }
            EXPECT_FALSE(f.ui->isCheckUI) << w << "x" << h << " towards " << way.x << "," << way.y;
            // The drags took the view as far as it goes (a finger moving down moves the farm down).
            const engine::Vec3 farm = f.plan->gameObject().parent()->parent()->transform().position();
            // Half of the visible world at zoom 1: 8 units up and, at 1280 by 720, 8 * 1280 / 720
            // = 14.2 units across.
            const engine::Vec2 half{8.0F * size.x / size.y, 8.0F};
            // Bounding a position 1000 units further on gives the limit itself, so a farm already
            // at its limit equals the result. World y grows upwards and screen y downwards, hence
            // the minus. A direction with 0 on one axis tests only the other axis.
            const engine::Vec3 end = game::GizmosController::Bounded(
                farm + engine::Vec3{way.x * 1000.0F, -way.y * 1000.0F, 0.0F}, half);
            EXPECT_NEAR(farm.x, end.x, 0.01F) << w << "x" << h << " towards " << way.x << "," << way.y;
            EXPECT_NEAR(farm.y, end.y, 0.01F) << w << "x" << h << " towards " << way.x << "," << way.y;
            EXPECT_GE(inSight(f), 1) << w << "x" << h << " towards " << way.x << "," << way.y;
        }
    }
}

TEST(ViewBounds, TheWheelZoomsAboutThePointerWithinItsBoundsAndTheViewsBoundsHoldAtEveryZoom) {
    for (const auto& [w, h] : kScreens) {
        FarmFixture f("zoom-" + std::to_string(w));
        f.h.engine().screen().resize(w, h);
        engine::Engine& e = f.h.engine();
        game::GizmosController& view = *game::GizmosController::Instance();
        const engine::Vec2 size{static_cast<float>(w), static_cast<float>(h)};
        // The farm's point under the pointer stays under it.
        const engine::Vec2 pointer{size.x * 0.3F, size.y * 0.6F};
        // The offset from the farm's own position names a spot on the farm, whatever the view has
        // done to it.
        const auto farmPointUnder = [&e](engine::Vec2 p) {
            const engine::Vec2 world = e.mainCamera()->screenToWorld(p, e.screen());
            return world - game::FarmObjects::Find(e, "Farm")->transform().position().xy();
        };
        const engine::Vec2 before = farmPointUnder(pointer);
        e.input().pointerMoved(pointer);
        // Three notches of the wheel at a factor of 1.1 each give 1.1 * 1.1 * 1.1 = 1.331. A
        // negative turn zooms in.
        e.input().wheelTurned(-3.0F);
        f.h.frames(1);
        EXPECT_NEAR(view.zoom, 1.331F, 1e-3F);
        EXPECT_LT(engine::Vec2::distance(farmPointUnder(pointer), before), 0.01F) << w << "x" << h;
        for (const float zoom : {game::GizmosController::kZoomMin, game::GizmosController::kZoomMax}) {
            // A step of 100 goes far past either end, so the zoom must stop exactly at its bound.
            // Here a positive amount zooms in, the opposite of the wheel's sign.
            view.Zoom(zoom > view.zoom ? 100.0F : -100.0F, size * 0.5F);
            EXPECT_EQ(view.zoom, zoom);
            // Zooming in shows less of the world, so the half size is divided by the zoom: at a
            // zoom of 2 it would be 4 units high.
            const engine::Vec2 half{8.0F / zoom * size.x / size.y, 8.0F / zoom};
            // These three diagonals reach both ends of both axes.
            for (const engine::Vec2 way : {engine::Vec2{1, 1}, engine::Vec2{-1, -1}, engine::Vec2{1, -1}}) {
                for (int drag = 0; drag < 8; ++drag) {
                    const engine::Vec2 from = bareGround(f);
                    const engine::Vec2 to{std::clamp(from.x + way.x * size.x * 0.4F, 1.0F, size.x - 1),
                                          std::clamp(from.y + way.y * size.y * 0.4F, 1.0F, size.y - 1)};
                    f.drag({at(from), at(to)});
                }
                const engine::Vec3 farm = game::FarmObjects::Find(e, "Farm")->transform().position();
                const engine::Vec3 end = game::GizmosController::Bounded(
                    farm + engine::Vec3{way.x * 1000.0F, -way.y * 1000.0F, 0.0F}, half);
                EXPECT_NEAR(farm.x, end.x, 0.01F) << w << "x" << h << " at " << zoom;
                EXPECT_NEAR(farm.y, end.y, 0.01F) << w << "x" << h << " at " << zoom;
                EXPECT_GE(inSight(f), 1) << w << "x" << h << " at " << zoom;
            }
        }
    }
}

TEST(ViewBounds, EveryObstacleCanBeBroughtWellInsideTheScreen) {
    FarmFixture f("reach");
    for (const auto& [w, h] : kScreens) {
        // No dragging is needed here: Bounded takes the half size as an argument, so one farm
        // serves all screens.
        const engine::Vec2 half{8.0F * static_cast<float>(w) / static_cast<float>(h), 8.0F};
        for (engine::GameObject* o :
             game::FarmObjects::Pool(f.h.engine(), game::PoolTable::Id::Obstacles)->children()) {
            // Moving the farm to minus this position would put the obstacle in the centre.
            const engine::Vec2 p = o->transform().localPosition().xy();
            // The view as near as its bounds let it come to the obstacle.
            const engine::Vec3 farm = game::GizmosController::Bounded(engine::Vec3(p * -1.0F, 0.0F), half);
            // 0 where the bounds let the obstacle reach the centre, otherwise the distance that
            // remains. It must end at least 2 units inside the edge.
            const engine::Vec2 onScreen = farm.xy() + p;
            EXPECT_LT(std::abs(onScreen.x), half.x - 2.0F) << o->name() << " at " << w << "x" << h;
            EXPECT_LT(std::abs(onScreen.y), half.y - 2.0F) << o->name() << " at " << w << "x" << h;
        }
    }
}

// The view's drags run frames: a farm left meanwhile takes its camera with it.
TEST(Look, EndsWithAClearFailureWhenTheFarmIsLeftUnderIt) {
    // The process id keeps test runs at the same time out of each other's saves.
    const auto dir = std::filesystem::temp_directory_path() / ("tillhaven-look-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The setup takes pointers to the game, the log and both streams. They are declared before the
    // runner so that they outlive it.
    game::TillhavenGame game;
    engine::Log log;
    std::ostringstream out;
    std::ostringstream err;
    app::HeadlessRunner::Setup setup;
    setup.game = &game;
    setup.dataDir = dir;
    setup.clock = engine::DateTime::parse("2026-06-10 10:00:00");
    setup.log = &log;
    setup.out = &out;
    setup.err = &err;
    app::HeadlessRunner runner(std::move(setup));
    // The script leaves the farm through the pause menu and calls look with no wait between, so
    // the farm goes away while look is still moving the view. The run must end with code 1 and a
    // message, not with a crash.
    EXPECT_EQ(runner.run("play\nwait 2\ntap ui:PopupReward/btnQuit\ntap ui:btnPause\nwait 0.4\n"
                         "tap ui:PopupExitGame/btnYes\nlook @-20,10\ndump scene\n"),
              1);
    EXPECT_NE(err.str().find("look: the farm went away while the view moved to @-20,10"), std::string::npos)
        << err.str();
    std::filesystem::remove_all(dir);
}

}  // namespace

/*
 * Drives a whole application over a small game in a temporary data folder and checks what a failed
 * frame leaves behind. The test clicks a button to raise a count, makes the clock throw inside the
 * next frame, and expects that frame to return normally with the application quitting and one
 * exception logged. Then it opens the folder's store again and looks for the count there.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "app/Application.hpp"
#include "app/DataFolder.hpp"
#include "app/MeadowGame.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/services/Log.hpp"
#include "engine/store/SqliteStore.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/ui/RectTransform.hpp"

namespace {

namespace fs = std::filesystem;

// A clock that breaks when told to: a failure inside the engine's own frame, outside every guard.
class BreakingClock final : public engine::Clock {
  public:
    [[nodiscard]] engine::DateTime nowLocal() const override { return inner_.nowLocal(); }
    [[nodiscard]] engine::DateTime nowUtc() const override { return inner_.nowUtc(); }
    void advance(double seconds) override {
        // Thrown before the inner clock moves, so a broken clock also stands still.
        if (broken) throw std::runtime_error("the clock stopped");
        inner_.advance(seconds);
    }
    bool broken = false;

  private:
    engine::ManualClock inner_{*engine::DateTime::parse("2026-12-22 10:00:00")};
};

TEST(Application, AFailureThatEscapesTheFrameIsLoggedAndTheGameQuitsSavingAsAQuitDoes) {
    const fs::path dir = fs::temp_directory_path() / ("tillhaven-application-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    testing_support::MeadowGame game;
    BreakingClock clock;
    engine::Log log;
    app::Host host;
    host.dataDir = dir;
    host.clock = &clock;
    host.log = &log;
    {
        // The application lives in this inner block, so it is gone before the test opens the same
        // store file below.
        app::Application app(game, host);
        // A frame runs before the lookup below, which needs an active scene with btnHello in it.
        app.frame(1.0 / 60);
        // One click on the hello button: the meadow saves its count when the game quits.
        const engine::Vec2 at = app.engine()
                                    .scenes()
                                    .active()
                                    ->find("btnHello")
                                    ->getComponent<engine::RectTransform>()
                                    ->screenCentre();
        app.engine().input().pointerMoved(at);
        app.engine().input().pointerPressed(at);
        // Press and release fall in separate frames, so the game sees the button go down before it
        // comes up.
        app.frame(1.0 / 60);
        app.engine().input().pointerReleased(at);
        app.frame(1.0 / 60);
        clock.broken = true;
        EXPECT_NO_THROW(app.frame(1.0 / 60));
        EXPECT_TRUE(app.quitting());
        EXPECT_EQ(log.count(engine::LogLevel::Exception), 1U);
        const auto lines = log.recent();
        EXPECT_NE(std::find(lines.begin(), lines.end(), "exception: a frame failed: the clock stopped"),
                  lines.end());
    }
    const engine::SqliteStore saved(app::DataFolder::storeFile(dir));
    EXPECT_EQ(saved.getInt("hellos"), 1);
    fs::remove_all(dir);
}

}  // namespace

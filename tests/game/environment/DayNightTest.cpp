/*
 * Checks the farm's day, evening and night, its rain and its clouds by opening a played farm at a
 * chosen clock and seed. The opening hour picks the phase, which then drives the sun's fade and
 * the three lights. Two kinds of time are at work: seconds() runs the game, while clock().shift()
 * moves only the wall clock that the weather's waits follow. The helpers read the managers through
 * Instance(), so a farm must be open before they are called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/environment/CloundManager.hpp"
#include "game/environment/PointLightManager.hpp"
#include "game/environment/SkyFarm.hpp"
#include "game/environment/Sun.hpp"
#include "game/popups/ControlElectronic.hpp"
#include "game/screens/GameScene.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::PointLightManager;
using testing_support::GameHarness;

// The defaulted comparison lets one EXPECT_EQ check all three lights. The fields stand in the
// order in which the lights come on at night.
struct Lights {
    bool house;
    bool silo;
    bool shop;
    bool operator==(const Lights&) const = default;
};

Lights lights() {
    const PointLightManager* m = PointLightManager::Instance();
    return {m->IsMainHouseLightOn(), m->IsHouseFoodLightOn(), m->IsShopLightOn()};
}

float sun() {
    return game::Sun::Instance()->Intensity();
}

TEST(DayNight, ThePhaseComesFromTheHourTheFarmOpensAt) {
    struct Case {
        const char* clock;
        PointLightManager::Phase phase;
        float sunAfterTwoSeconds;
        Lights lightsAfterTwoSeconds;
    };
    using P = PointLightManager::Phase;
    // Each border is tested from both sides: evening begins at 19:00, night at 21:00 and day at
    // 6:00, with the minute before still in the old phase.
    const Case cases[] = {
        {"2026-06-10 18:59:00", P::Day, 0.6F, {false, false, false}},
        {"2026-06-10 19:00:00", P::Evening, 0.59F, {false, false, false}},
        {"2026-06-10 20:59:00", P::Evening, 0.59F, {false, false, false}},
        {"2026-06-10 21:00:00", P::Night, 0.0F, {true, true, true}},
        {"2026-06-11 05:59:00", P::Night, 0.0F, {true, true, true}},
        {"2026-06-11 06:00:00", P::Day, 0.6F, {false, false, false}},
    };
    for (const Case& c : cases) {
        // A new harness for each case, because the clock has to be set before the farm opens.
        GameHarness h("phase", c.clock);
        openPlayedFarm(h);
        h.seconds(2.0);
        EXPECT_EQ(PointLightManager::Instance()->CurrentPhase(), c.phase) << c.clock;
        // The evening has only begun to fade.
        EXPECT_NEAR(sun(), c.sunAfterTwoSeconds, 0.012) << c.clock;
        EXPECT_EQ(lights(), c.lightsAfterTwoSeconds) << c.clock;
    }
}

TEST(DayNight, AtNightTheLightsComeOnOneAfterAnother) {
    GameHarness h("night", "2026-06-10 22:30:00");
    openPlayedFarm(h);
    // The samples fall at 0.95, 1.1, 1.4, 1.7 and 2.0 s. They lie close enough together to catch
    // each light on its own.
    h.seconds(0.95);
    EXPECT_EQ(lights(), (Lights{false, false, false}));
    h.seconds(0.15);
    EXPECT_EQ(lights(), (Lights{true, false, false}));
    h.seconds(0.3);
    EXPECT_EQ(lights(), (Lights{true, true, false}));
    h.seconds(0.3);
    EXPECT_EQ(lights(), (Lights{true, true, true}));
    // The next step finds the three on and ends the sequence.
    h.seconds(0.3);
    EXPECT_FALSE(PointLightManager::Instance()->isInvoking("StartLight"));
}

TEST(DayNight, TheEveningFadesForThreeMinutesAndTheLastLightIsOnAt181Point7) {
    GameHarness h("evening", "2026-06-10 19:00:00");
    openPlayedFarm(h);
    h.seconds(90.0);
    // Half way through the fade the bounds are wide: they prove only that the sun is between its
    // two ends.
    EXPECT_GT(sun(), 0.05F);
    EXPECT_LT(sun(), 0.55F);
    // 180.9 s after opening the fade is over, but the first light is still to come.
    h.seconds(90.9);
    EXPECT_EQ(sun(), 0.0F);
    EXPECT_EQ(lights(), (Lights{false, false, false}));
    h.seconds(0.8);
    EXPECT_EQ(lights(), (Lights{true, true, true}));
}

TEST(DayNight, AFarmLeftOpenFromDayIntoNightStaysInDay) {
    GameHarness h("stays", "2026-06-10 18:00:00");
    openPlayedFarm(h);
    // The clock now reads 22:00, an hour that gives Night to a farm opened at it.
    h.clock().shift(4 * 3600);
    h.seconds(3.0);
    EXPECT_EQ(PointLightManager::Instance()->CurrentPhase(), PointLightManager::Phase::Day);
    EXPECT_EQ(sun(), game::Sun::kDayIntensity);
    EXPECT_EQ(lights(), (Lights{false, false, false}));
}

// The sprite a button shows now, which is how the tests read a switch's state.
std::string face(const engine::Button* b) {
    return b->gameObject().getComponent<engine::Image>()->sprite;
}

// The panel opened before the night's lights came on shows them as they are, and a tap turns the
// light the other way from how it really is.
TEST(DayNight, ASwitchReadsItsLightAsItIsNow) {
    GameHarness h("switch", "2026-06-10 22:30:00");
    openPlayedFarm(h);
    // Two frames are far less than the second or so before the first light, so the panel opens on
    // a dark house.
    h.frames(2);
    ASSERT_TRUE(h.tap("ui:btnControlElectronic"));
    auto* panel =
        dynamic_cast<game::ControlElectronic*>(game::GameScene::Instance()->popupControlElectronic.get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(face(panel->btnMainHouseLight.get()), panel->sprLightDark);
    h.seconds(2.0);
    ASSERT_EQ(lights(), (Lights{true, true, true}));
    // The panel stayed open while the lights came on, so its face must have been refreshed without
    // a new opening.
    EXPECT_EQ(face(panel->btnMainHouseLight.get()), panel->sprLightHight);
    ASSERT_TRUE(h.tap("ui:ControlElectronic/btnMainHouseLight"));
    // The tap turns off the house alone; the other two lights keep their state.
    EXPECT_EQ(lights(), (Lights{false, true, true}));
    EXPECT_EQ(face(panel->btnMainHouseLight.get()), panel->sprLightDark);
    ASSERT_TRUE(h.tap("ui:ControlElectronic/btnMainHouseLight"));
    EXPECT_EQ(lights(), (Lights{true, true, true}));
    // The light button closes the panel again; the farm is free.
    ASSERT_TRUE(h.tap("ui:btnControlElectronic"));
    h.seconds(0.5);
    EXPECT_FALSE(panel->gameObject().activeInHierarchy());
    EXPECT_EQ(h.state()["ui"]["isLockUI"], false);
}

// A farm on which it rains from the start: the first seed that rolls rain.
uint64_t rainySeed() {
    // The search starts at 1 because 0 is returned when no seed rolls rain, so callers check for
    // 0. The result holds for a farm opened at this same noon clock, which the rain tests use too.
    for (uint64_t seed = 1; seed < 60; ++seed) {
        GameHarness h("rainy-seed", "2026-06-10 12:00:00", seed);
        openPlayedFarm(h);
        if (PointLightManager::Instance()->isRaining) return seed;
    }
    return 0;
}

TEST(DayNight, RainShowsTwoSecondsAfterItsSoundFollowsTheSoundSwitchAndBothStopAtTheNextCheck) {
    const uint64_t seed = rainySeed();
    ASSERT_NE(seed, 0U);
    GameHarness h("rain", "2026-06-10 12:00:00", seed);
    openPlayedFarm(h);
    PointLightManager* m = PointLightManager::Instance();
    ASSERT_TRUE(m->isRaining);
    // The sound plays from the opening, while the rain object stays hidden for its two seconds.
    EXPECT_TRUE(m->audioEffectRain->isPlaying());
    EXPECT_FALSE(m->rain->activeSelf());
    h.seconds(2.1);
    EXPECT_TRUE(m->rain->activeSelf());
    // The sound switch quiets the rain as it quiets the animals.
    ASSERT_TRUE(h.tap("ui:btnSound"));
    EXPECT_TRUE(m->audioEffectRain->muted());
    ASSERT_TRUE(h.tap("ui:btnSound"));
    EXPECT_FALSE(m->audioEffectRain->muted());
    // Three minutes on the wall clock make the next check due, so a single frame is enough to run
    // it.
    h.clock().shift(3 * 60);
    h.frames(1);
    EXPECT_FALSE(m->isRaining);
    EXPECT_FALSE(m->rain->activeSelf());
    EXPECT_FALSE(m->audioEffectRain->isPlaying());
}

// Where the top bar ends on the screen: the lowest edge of its counters and buttons, in pixels.
float topBarBottom(GameHarness& h) {
    // Screen y grows downwards, so the lowest edge is the greatest y.
    float bottom = 0.0F;
    for (const char* name : {"Level", "Score", "Gold", "Ruby", "btnSound", "btnMusic", "btnPause"}) {
        const auto* rect = h.scene().find(name)->getComponent<engine::RectTransform>();
        const engine::Rect r = rect->rect();
        bottom = std::max(bottom, rect->localToScreen().apply({r.x, r.y}).y);
    }
    return bottom;
}

// The highest point on the screen a particle of the emitter can be drawn at, in pixels.
float highestReach(GameHarness& h, const char* path) {
    const auto* emitter = h.scene().findPath(path)->getComponent<engine::ParticleEmitter>();
    // World y grows upwards: half the emitting area and half a particle lie above the emitter's
    // centre.
    const float top = emitter->transform().position().y + emitter->area.y * 0.5F + emitter->size * 0.5F;
    // Only y is wanted, so any world x would do.
    return h.engine().mainCamera()->worldToScreen({0.0F, top}, h.engine().screen()).y;
}

TEST(DayNight, RainFallsUnderTheTopBarOnEveryScreen) {
    const uint64_t seed = rainySeed();
    ASSERT_NE(seed, 0U);
    for (const auto& [w, ht] : {std::pair{1280, 720}, {800, 600}, {1920, 1080}, {1024, 768}}) {
        GameHarness h("rain-bar", "2026-06-10 12:00:00", seed);
        // The screen gets its size before the farm opens on it. The 2.5 s that follow outlast the
        // two-second delay of the rain.
        h.engine().screen().resize(w, ht);
        openPlayedFarm(h);
        h.seconds(2.5);
        ASSERT_TRUE(PointLightManager::Instance()->rain->activeInHierarchy());
        const float bar = topBarBottom(h);
        // Greater or equal in screen pixels means at or below the bar.
        EXPECT_GE(highestReach(h, "Main Camera/Rain/Drops"), bar) << w << "x" << ht;
        EXPECT_GE(highestReach(h, "Main Camera/Rain/Splashes"), bar) << w << "x" << ht;
    }
}

// The weather of a run, rolled every three minutes for an hour.
std::vector<bool> weather(uint64_t seed) {
    GameHarness h("weather", "2026-06-10 12:00:00", seed);
    openPlayedFarm(h);
    std::vector<bool> rained;
    // 20 checks of three minutes make the hour. The weather is read before the clock moves, so the
    // first entry is the roll made at the opening.
    for (int check = 0; check < 20; ++check) {
        rained.push_back(PointLightManager::Instance()->isRaining);
        h.clock().shift(3 * 60);
        h.frames(30);
    }
    return rained;
}

TEST(DayNight, TheSameSeedGivesTheSameWeather) {
    EXPECT_EQ(weather(7), weather(7));
    bool differs = false;
    const std::vector<bool> first = weather(1);
    // Two seeds may roll alike by chance, so up to four others are tried and one difference is
    // enough.
    for (uint64_t seed = 2; seed < 6 && !differs; ++seed)
        differs = weather(seed) != first;
    EXPECT_TRUE(differs);
}

TEST(DayNight, AClockSetBackRestartsTheWaitsInsteadOfFreezingThem) {
    GameHarness h("setback", "2026-06-10 12:00:00");
    openPlayedFarm(h);
    PointLightManager* m = PointLightManager::Instance();
    // timeSave counts in minutes: the hour taken off the clock below shows as 60.
    const double rolled = m->timeSave;
    h.clock().shift(-3600);
    h.frames(1);
    // The wait starts again from the earlier time. Had the old mark stayed, the next roll would be
    // more than an hour away.
    EXPECT_NEAR(m->timeSave, rolled - 60.0, 0.1);
    auto* cloud = h.scene().findObjectOfType<game::CloundManager>();
    ASSERT_NE(cloud, nullptr);
    // The clouds keep a mark of their own, which must move back as well.
    EXPECT_LE(cloud->timeSave, rolled - 59.9);
    // Three minutes after the clock was set back the weather is rolled again.
    h.clock().shift(3 * 60);
    h.frames(1);
    // 60 minutes back and 3 forward leave the new mark 57 minutes before the first one.
    EXPECT_NEAR(m->timeSave, rolled - 57.0, 0.1);
}

TEST(DayNight, ACloudCrossesAboutAMinuteAfterItsLastStartAndWaitsHiddenAtTheLeft) {
    GameHarness h("cloud", "2026-06-10 10:00:00");
    openPlayedFarm(h);
    std::vector<game::CloundManager*> clouds = h.scene().findObjectsOfType<game::CloundManager>();
    ASSERT_FALSE(clouds.empty());
    game::CloundManager* cloud = clouds.front();
    // The samples fall at 55, 63, 113 and 125 s. The cloud sets off between the first two, is back
    // by the third and is under way again by the fourth.
    h.seconds(55.0);
    EXPECT_FALSE(cloud->isMove);
    h.seconds(8.0);
    EXPECT_TRUE(cloud->isMove);
    EXPECT_EQ(cloud->Alpha(), 1.0F);
    h.seconds(50.0);
    EXPECT_FALSE(cloud->isMove);
    // It waits at its starting x with alpha 0, so its return to the left is not seen.
    EXPECT_EQ(cloud->transform().localPosition().x, game::CloundManager::kStartX);
    EXPECT_EQ(cloud->Alpha(), 0.0F);
    // Its next crossing comes about a minute after the start of the last one.
    h.seconds(12.0);
    EXPECT_TRUE(cloud->isMove);
}

}  // namespace

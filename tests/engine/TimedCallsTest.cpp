/*
 * Checks calls and routines that run at set engine times. Test components record the time of each
 * run, while the harness builds a scene and moves the clock on by frames or seconds. Calls are
 * requested by the names bound in awake(), so the component must have awoken before the first one
 * falls due.
 */
#include <gtest/gtest.h>

#include "engine/time/Routine.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "engine/time/Scheduler.hpp"
#include "support/EngineHarness.hpp"

namespace {

using testing_support::EngineHarness;

class Ticker : public engine::Component {
  public:
    std::vector<double> ticks;
    std::vector<double> once;
    void awake() override {
        bindOperation("Tick", [this] { ticks.push_back(engine().time().time()); });
        bindOperation("Once", [this] { once.push_back(engine().time().time()); });
    }
};

TEST(TimedCalls, RepeatingCallRunsAfterItsDelayThenEveryInterval) {
    EngineHarness h([](engine::Scene& s) { s.createObject("t").addComponent<Ticker>(); });
    auto* t = h.scene().find("t")->getComponent<Ticker>();
    // Due at 1.0, 1.3 and 1.6; the next, at 1.9, lies beyond the 1.7 seconds run. The narrow
    // tolerance leaves no room for a delay that grows from one repeat to the next.
    t->invokeRepeating("Tick", 1.0, 0.3);
    h.seconds(1.7);
    ASSERT_EQ(t->ticks.size(), 3U);
    EXPECT_NEAR(t->ticks[0], 1.0, 1e-9);
    EXPECT_NEAR(t->ticks[1], 1.3, 1e-9);
    EXPECT_NEAR(t->ticks[2], 1.6, 1e-9);
}

TEST(TimedCalls, CancelByNameStopsOnlyThatOperation) {
    EngineHarness h([](engine::Scene& s) { s.createObject("t").addComponent<Ticker>(); });
    auto* t = h.scene().find("t")->getComponent<Ticker>();
    t->invokeRepeating("Tick", 0.5, 0.5);
    t->invoke("Once", 2.0);
    h.seconds(1.2);
    EXPECT_TRUE(t->isInvoking("Tick"));
    // Tick has run at 0.5 and 1.0 by now, and its count stays at 2 to the end of the test.
    t->cancelInvoke("Tick");
    EXPECT_FALSE(t->isInvoking("Tick"));
    EXPECT_TRUE(t->isInvoking("Once"));
    h.seconds(2.0);
    EXPECT_EQ(t->ticks.size(), 2U);
    EXPECT_EQ(t->once.size(), 1U);
    t->invokeRepeating("Tick", 0.1, 0.1);
    // Without a name, every pending call of the component is cancelled.
    t->cancelInvoke();
    h.seconds(1.0);
    EXPECT_EQ(t->ticks.size(), 2U);
}

TEST(TimedCalls, ACallOfADestroyedComponentNeverRuns) {
    EngineHarness h([](engine::Scene& s) { s.createObject("t").addComponent<Ticker>(); });
    engine::GameObject* o = h.scene().find("t");
    o->getComponent<Ticker>()->invoke("Once", 0.5);
    o->destroy();
    h.seconds(1.0);  // would crash or misbehave if the call outlived its owner
    EXPECT_EQ(h.engine->scheduler().count(), 0U);
}

class Walker : public engine::Component {
  public:
    std::vector<std::pair<std::string, double>> steps;
    // Runs up to its first co_await, then is resumed once by the clock and once by the next frame.
    engine::Routine walk() {
        steps.emplace_back("first", engine().time().time());
        co_await engine::WaitSeconds{2.0};
        steps.emplace_back("second", engine().time().time());
        co_await engine::NextFrame{};
        steps.emplace_back("third", engine().time().time());
    }
};

TEST(TimedCalls, RoutineRunsItsFirstStepAtOnceAndResumesAfterItsWait) {
    EngineHarness h([](engine::Scene& s) { s.createObject("w").addComponent<Walker>(); });
    auto* w = h.scene().find("w")->getComponent<Walker>();
    // Starting some frames in shows that the wait counts from the routine's start and not from
    // time zero.
    h.frames(6);
    w->startRoutine(w->walk());
    ASSERT_EQ(w->steps.size(), 1U);
    const double began = w->steps[0].second;
    h.seconds(2.5);
    ASSERT_EQ(w->steps.size(), 3U);
    EXPECT_NEAR(w->steps[1].second - began, 2.0, 1e-9);
    EXPECT_NEAR(w->steps[2].second - w->steps[1].second, EngineHarness::kStep, 1e-9);
    EXPECT_EQ(h.engine->routines().count(), 0U);
}

TEST(TimedCalls, RoutineEndsWhenItsObjectIsDeactivated) {
    EngineHarness h([](engine::Scene& s) { s.createObject("w").addComponent<Walker>(); });
    auto* w = h.scene().find("w")->getComponent<Walker>();
    w->startRoutine(w->walk());
    h.frames(10);
    w->gameObject().setActive(false);
    // Activating the object again does not revive the routine: after 3 seconds, longer than its
    // wait of 2, only the first step is recorded.
    w->gameObject().setActive(true);
    h.seconds(3.0);
    EXPECT_EQ(w->steps.size(), 1U);
}

}  // namespace

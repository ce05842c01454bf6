/*
 * Runs engine frames in a harness and checks the order in which they reach game code, that a
 * failure on one path is logged while the rest goes on, and when scene changes and enabled flags
 * take effect. Components write words into a Journal that the tests compare; it is declared before
 * the harness, so the references they hold outlive the components. The last tests turn to the
 * main-thread queue: filled from other threads, emptied on quitting, and drained on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/ContactArea.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/time/Routine.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/EngineHarness.hpp"

namespace {

using testing_support::EngineHarness;
using Journal = std::vector<std::string>;

// The screen's centre: the world origin under the harness's camera, and the centre of its canvas.
constexpr engine::Vec2 kCentre{640, 360};

// Meets the engine on every path it has into game code, and writes down each meeting.
class Probe : public engine::Component {
  public:
    explicit Probe(Journal& journal) : journal_(journal) {}
    // Arms the paths that no outside event sets off: a delayed call with no delay, a routine, a
    // tween of zero length and a posted action. They all come due in the first frame, so a single
    // frame shows their order.
    void awake() override {
        bindOperation("Later", [this] { note("delayed call"); });
        invoke("Later", 0.0);
        startRoutine(waitAFrame());
        engine()
            .tweens()
            .value(*this, 0, 1, 0.0, [](float) {})
            .onUpdate([this] { note("tween"); })
            .onComplete([this] { note("tween completion"); });
        engine().mainThread().post([this] { note("main-thread queue"); });
    }
    void start() override { note("start"); }
    void update() override {
        note("update");
        // Called after the word is noted, so "update" stands in the journal before anything the
        // hook causes. Unset in most probes, and calling an empty std::function would throw.
        if (onUpdate) onUpdate();
    }
    void onMouseDown() override { note("pointer on an object"); }
    void onTriggerEnter(engine::ContactArea& /*other*/) override { note("trigger contact"); }
    void onDestroy() override { note("destroy"); }
    std::function<void()> onUpdate;

  private:
    // Suspends before it notes anything, so the word is written when the frame resumes the routine
    // and not inside startRoutine.
    engine::Routine waitAFrame() {
        co_await engine::NextFrame{};
        note("routine");
    }
    void note(const std::string& what) { journal_.push_back(what); }
    Journal& journal_;
};

// Has a word of its own, so the journal tells an object destroyed during the update from the probe
// that goes with its scene.
class Victim : public engine::Component {
  public:
    explicit Victim(Journal& journal) : journal_(journal) {}
    void onDestroy() override { journal_.emplace_back("destroy asked for in the frame"); }

  private:
    Journal& journal_;
};

// Puts the Control and the probe both under the screen's centre, so one press there reaches the
// interface and the world.
void buildProbe(engine::Scene& s, Journal& journal) {
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>();
    auto& control = s.createObject("Control", &canvas);
    control.addComponent<engine::RectTransform>().sizeDelta = {100, 100};
    control.addComponent<engine::Image>();
    control.addComponent<engine::EventTrigger>().pointerDown.emplace_back(
        [&journal](const engine::PointerEvent&) { journal.emplace_back("interface event"); });

    auto& probe = s.createObject("Probe");
    probe.addComponent<engine::ContactArea>().size = {1, 1};
    probe.addComponent<Probe>(journal);
    // Beside the probe, touching it but away from the pointer.
    auto& mover = s.createObject("Mover");
    // Both areas are 1 wide: the probe's runs from -0.5 to 0.5 and this one from 0.3 to 1.3. They
    // overlap by 0.2, and the pointer at x 0 misses the mover.
    mover.transform().setPosition({0.8F, 0, 0});
    mover.addComponent<engine::ContactArea>().size = {1, 1};
    // The mover alone has a Body, yet the probe is told of the contact.
    mover.addComponent<engine::Body>();
}

TEST(Frame, EveryPathIntoGameCodeRunsInTheFrameOrder) {
    Journal journal;
    EngineHarness h([&journal](engine::Scene& s) { buildProbe(s, journal); });
    h.engine->scenes().registerScene("Next",
                                     [&journal](engine::Scene&) { journal.emplace_back("scene load"); });
    engine::GameObject& victim = h.scene().createObject("Victim");
    victim.addComponent<Victim>(journal);
    auto* probe = h.scene().find("Probe")->getComponent<Probe>();
    // Neither request is carried out on the spot. The victim's word comes after the main-thread
    // queue has run, and the probe's own "destroy" later still, when the old scene makes way for
    // the new one.
    probe->onUpdate = [&h, &victim] {
        victim.destroy();
        h.engine->scenes().loadNow("Next");
    };
    // The press carries its own position too, and both wait in the input until the frame runs.
    h.engine->input().pointerMoved(kCentre);
    h.engine->input().pointerPressed(kCentre);
    h.frames(1);
    EXPECT_EQ(journal,
              (Journal{"interface event", "pointer on an object", "start", "update", "delayed call",
                       "routine", "tween", "tween completion", "trigger contact", "main-thread queue",
                       "destroy asked for in the frame", "destroy", "scene load"}));
}

TEST(Frame, ASceneLoadedFromAnUpdateReplacesTheSceneAtTheFrameEnd) {
    Journal journal;
    EngineHarness h([&journal](engine::Scene& s) {
        for (const char* name : {"first", "second", "third"})
            s.createObject(name).addComponent<Probe>(journal);
    });
    h.engine->scenes().registerScene("Lobby", [](engine::Scene& s) { s.createObject("Lobby"); });
    // Uses up "start" and the one-time words armed in awake, so that after the clear below a frame
    // writes just updates and destroys.
    h.frames(1);
    const engine::Ref<engine::GameObject> third(h.scene().find("third"));
    auto* second = h.scene().find("second")->getComponent<Probe>();
    second->onUpdate = [&] {
        // True means the load was accepted; the scene is still the old one when the call returns.
        EXPECT_TRUE(h.engine->scenes().loadNow("Lobby"));
        // The scene the frame walks is still whole.
        EXPECT_EQ(h.scene().name(), "Test");
        EXPECT_TRUE(third.alive());
    };
    journal.clear();
    h.frames(1);
    // The load was asked for in the second update, but the third object still gets its own before
    // any of the three is destroyed.
    EXPECT_EQ(journal, (Journal{"update", "update", "update", "destroy", "destroy", "destroy"}));
    EXPECT_EQ(h.scene().name(), "Lobby");
    EXPECT_NE(h.scene().find("Lobby"), nullptr);
    // A Ref can still be asked about an object that is gone. The plain pointer in second must not
    // be used after the load.
    EXPECT_FALSE(third.alive());
    h.frames(2);
}

// Fails on one path into game code; the frame must log it and go on.
struct FailingPath {
    const char* name;
    const char* logged;  // the start of the log line
    // Called once the scene is built and before its first frame, with the object named Thrower.
    std::function<void(EngineHarness&, engine::GameObject&)> arm;
};

// Throws from the callback whose flag a path has set. The flags start false, so paths that fail
// elsewhere leave these callbacks quiet.
class Thrower : public engine::Component {
  public:
    bool failOnUpdate = false;
    bool failOnMouseDown = false;
    bool failOnTrigger = false;
    // Counts the calls of the failing wait condition. It lives in the component because the
    // suspended routine keeps a reference to it between frames.
    int asked = 0;
    void update() override {
        // The flag is cleared before the throw. Update is called in all three frames of the test,
        // and a flag left set would log three exceptions where one is expected.
        if (std::exchange(failOnUpdate, false)) throw std::runtime_error("no update today");
    }
    void onMouseDown() override {
        if (failOnMouseDown) throw std::runtime_error("no pointer today");
    }
    void onTriggerEnter(engine::ContactArea& /*other*/) override {
        if (failOnTrigger) throw std::runtime_error("no contact today");
    }
};

// Runs after every other update, so it sees whether the frame went on past the failure.
class Witness : public engine::Component {
  public:
    int frames = 0;
    void update() override { ++frames; }
};

// A plain function without arguments, so it can be handed over as it is for an operation, a tween
// callback or a posted action.
void fail() {
    throw std::runtime_error("no luck today");
}

// The wait comes first so that the exception leaves the routine when a frame resumes it, not while
// it is being started.
engine::Routine failAfterAFrame() {
    co_await engine::NextFrame{};
    fail();
}

// Its condition holds off once, inside the routine, then fails when the frame asks it.
engine::Routine waitOnAFailingCondition(int& asked) {
    // The first call makes asked 1 and returns false, so the routine suspends. The next call makes
    // it 2 and throws, outside the routine's own body, which is why the log speaks of the wait.
    co_await engine::WaitUntil{[&asked] {
        if (++asked > 1) fail();
        return false;
    }};
}

TEST(Frame, AFailureOnAnyPathIntoGameCodeIsLoggedAndTheFrameGoesOn) {
    const FailingPath paths[] = {
        {"update", "update of a component on Thrower failed: no update today",
         [](EngineHarness&, engine::GameObject& o) { o.getComponent<Thrower>()->failOnUpdate = true; }},
        {"pointer handler", "onMouseDown of a component on Thrower failed: no pointer today",
         [](EngineHarness&, engine::GameObject& o) { o.getComponent<Thrower>()->failOnMouseDown = true; }},
        {"interface handler", "onPointerDown of a component on Control failed: no luck today",
         [](EngineHarness& h, engine::GameObject&) {
             // This handler sits on the Control's EventTrigger, so the log line names Control
             // where the other component failures name Thrower.
             h.scene().find("Control")->getComponent<engine::EventTrigger>()->pointerDown.emplace_back(
                 [](const engine::PointerEvent&) { fail(); });
         }},
        {"trigger contact", "onTriggerEnter of a component on Thrower failed: no contact today",
         [](EngineHarness&, engine::GameObject& o) { o.getComponent<Thrower>()->failOnTrigger = true; }},
        {"delayed call", "a delayed call of a component on Thrower failed: no luck today",
         [](EngineHarness&, engine::GameObject& o) {
             auto* c = o.getComponent<Thrower>();
             c->bindOperation("Fail", fail);
             c->invoke("Fail", 0.0);
         }},
        {"repeating call", "a delayed call of a component on Thrower failed: no luck today",
         [](EngineHarness&, engine::GameObject& o) {
             auto* c = o.getComponent<Thrower>();
             c->bindOperation("Fail", fail);
             c->invokeRepeating("Fail", 0.0, 1.0);
         }},
        {"routine", "a routine of a component on Thrower failed: no luck today",
         [](EngineHarness&, engine::GameObject& o) {
             o.getComponent<Thrower>()->startRoutine(failAfterAFrame());
         }},
        {"routine's wait", "the wait of a routine of a component on Thrower failed: no luck today",
         [](EngineHarness&, engine::GameObject& o) {
             auto* c = o.getComponent<Thrower>();
             c->startRoutine(waitOnAFailingCondition(c->asked));
         }},
        {"tween", "a tween failed: no luck today",
         [](EngineHarness& h, engine::GameObject& o) { h.engine->tweens().moveX(o, 1, 1.0).onUpdate(fail); }},
        {"tween completion", "a tween's completion failed: no luck today",
         [](EngineHarness& h, engine::GameObject& o) {
             // With zero length the tween completes in the first frame, and its completion is what
             // fails.
             h.engine->tweens().moveX(o, 1, 0.0).onComplete(fail);
         }},
        {"main-thread action", "a main-thread action failed: no luck today",
         [](EngineHarness& h, engine::GameObject&) { h.engine->mainThread().post(fail); }},
    };
    // Each path gets an engine, log and journal of its own, so the one exception counted can come
    // from no other path.
    for (const FailingPath& path : paths) {
        SCOPED_TRACE(path.name);
        Journal journal;
        EngineHarness h([&journal](engine::Scene& s) {
            buildProbe(s, journal);
            // Under the pointer and touching the moving body.
            auto& thrower = s.createObject("Thrower");
            // The same size and place as the probe's area, so it overlaps the mover by 0.2 as
            // well.
            thrower.addComponent<engine::ContactArea>().size = {1, 1};
            thrower.addComponent<Thrower>();
            // Created last, after the Thrower, so that its update follows the one that may throw.
            s.createObject("Witness").addComponent<Witness>();
        });
        path.arm(h, *h.scene().find("Thrower"));
        h.engine->input().pointerMoved(kCentre);
        h.engine->input().pointerPressed(kCentre);
        // One frame would do for most paths; the further ones show that the loop survives and that
        // the failure is not logged again.
        h.frames(3);
        EXPECT_EQ(h.log.count(engine::LogLevel::Exception), 1U);
        const auto line = std::find_if(h.lines.begin(), h.lines.end(), [&path](const std::string& l) {
            // Searching backwards from position 0 can match at the very start alone, which makes
            // this a test for a prefix.
            return l.rfind(path.logged, 0) == 0;
        });
        EXPECT_NE(line, h.lines.end()) << "no line starts with: " << path.logged;
        // The rest of the failing frame ran: the probe met every later path, and the frames went on.
        EXPECT_EQ(h.scene().find("Witness")->getComponent<Witness>()->frames, 3);
        EXPECT_NE(std::find(journal.begin(), journal.end(), "main-thread queue"), journal.end());
    }
}

TEST(Frame, ComponentsThatGoLiveDuringTheUpdatesUpdateFromTheNextFrame) {
    Journal journal;
    EngineHarness h([&journal](engine::Scene& s) {
        s.createObject("first").addComponent<Probe>(journal);
        s.createObject("second").addComponent<Probe>(journal);
    });
    h.frames(1);
    auto* first = h.scene().find("first")->getComponent<Probe>();
    auto* second = h.scene().find("second")->getComponent<Probe>();
    // Flips the second probe each time the first updates, before the second's turn comes: off in
    // the next frame, on in the one after.
    first->onUpdate = [second] { second->setEnabled(!second->enabled()); };
    journal.clear();
    h.frames(1);  // the first turns the second off: it misses this frame
    EXPECT_EQ(journal, (Journal{"update"}));
    journal.clear();
    h.frames(1);  // and on again: it updates from the next frame
    EXPECT_EQ(journal, (Journal{"update"}));
    // Without this the first would switch the second off again, and the last frame would write one
    // word, not two.
    first->onUpdate = nullptr;
    journal.clear();
    h.frames(1);
    EXPECT_EQ(journal, (Journal{"update", "update"}));
}

// The queue the game posts to from other threads is the engine's own, drained by its frames.
TEST(MainThreadQueue, TheEnginesFramesRunWorkPostedFromOtherThreads) {
    // Four threads post 500 actions each while this thread runs the frames that carry them out.
    // The threads are joined before the counters and the harness go out of scope, since they use
    // both.
    EngineHarness h;
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    // Atomic because four threads raise it. The plain ran is enough for the actions, which run on
    // the thread that runs the frames.
    std::atomic<int> posted{0};
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                engine::Engine::current()->mainThread().post([&ran] { ++ran; });
                ++posted;
            }
        });
    }
    // Ends once all 2000 actions have run. The limit on frames makes lost work a failed
    // expectation instead of an endless loop.
    for (int frame = 0; frame < 100000 && ran < kThreads * kEach; ++frame)
        h.frames(1);
    for (auto& th : threads)
        th.join();
    // After the joins nothing more is posted, so this frame gives a turn to whatever came in after
    // the loop stopped at its limit.
    h.frames(1);
    // Checked apart from ran, to tell actions that were not posted from actions that were posted
    // and did not run.
    EXPECT_EQ(posted.load(), kThreads * kEach);
    EXPECT_EQ(ran, kThreads * kEach);
}

// A host's callback that came just before the player quit is done before the game saves on quitting.
TEST(MainThreadQueue, WorkPostedBeforeAQuitRunsBeforeTheComponentsHearOfTheQuit) {
    class Quitting final : public engine::Component {
      public:
        explicit Quitting(Journal& journal) : journal_(journal) {}
        void onApplicationQuit() override { journal_.emplace_back("quit"); }

      private:
        Journal& journal_;
    };
    Journal journal;
    EngineHarness h(
        [&journal](engine::Scene& s) { s.createObject("Saver").addComponent<Quitting>(journal); });
    h.frames(1);
    // Stops the test if the action is refused, as the order below would then mean nothing.
    ASSERT_TRUE(engine::Engine::postToMainThread([&journal] { journal.emplace_back("posted"); }));
    // No frame runs between the post and this call, so quit itself has to empty the queue before
    // it tells the components.
    h.engine->quit();
    EXPECT_EQ(journal, (Journal{"posted", "quit"}));
}

// Uses a queue with just a log and no engine, so drain is called by hand. The failing action
// stands between two good ones: runs reaches 2 only if the drain goes on past the exception.
TEST(MainThreadQueue, AFailingActionIsLoggedAndTheOthersStillRun) {
    engine::Log log;
    engine::MainThreadQueue queue(log);
    int runs = 0;
    queue.post([&] { ++runs; });
    queue.post([] { throw std::runtime_error("lost"); });
    queue.post([&] { ++runs; });
    queue.drain();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(log.count(engine::LogLevel::Exception), 1U);
    // The failed action is gone from the queue as well; it is not kept for another try.
    EXPECT_EQ(queue.pending(), 0U);
}

}  // namespace

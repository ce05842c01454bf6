/*
 * Checks when a scene's objects and components get their hooks, and how activity, wakes,
 * destruction and parent chains change that. The tests that follow hooks share one pattern: a
 * builder passed to the harness fills the scene with recorders, each recorder appends "tag:hook"
 * to a journal owned by the test, and the test steps frames and compares the whole journal. An
 * exact comparison also proves absence, since an extra or missing hook fails it. The journal is
 * cleared between steps, so each expected list holds just what happened since the last clear. The
 * other tests look at dead references, lookups by name and index, and world positions worked out
 * through parents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Ref.hpp"
#include "support/EngineHarness.hpp"

namespace {

using testing_support::EngineHarness;

// Writes every hook it receives to a shared journal.
class Recorder : public engine::Component {
  public:
    // The journal is kept by reference, so it has to outlive the component. The tests declare it
    // before the harness: locals are destroyed in reverse order, so a hook run while the harness
    // goes down still has a vector to write to.
    explicit Recorder(std::vector<std::string>& journal, std::string tag)
        : journal_(journal), tag_(std::move(tag)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    // The entry is written before the callback runs, so whatever the callback sets off is
    // journalled after this update. That is why "maker:update" stands before "late:awake" further
    // down.
    void update() override {
        note("update");
        if (onUpdate) onUpdate();
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    // Work a test hangs on this component's update. Empty means none; the check in update()
    // matters because calling an empty std::function throws.
    std::function<void()> onUpdate;

  private:
    void note(const char* what) { journal_.push_back(tag_ + ":" + what); }
    std::vector<std::string>& journal_;
    std::string tag_;
};

// A recorder whose update waits for a reason: the clock's second, or a wake.
class Paced : public Recorder {
  public:
    // The rate is set in the constructor, so it already holds when the first hook runs.
    Paced(std::vector<std::string>& journal, std::string tag, engine::UpdateRate rate)
        : Recorder(journal, std::move(tag)) {
        setUpdateRate(rate);
    }
};

// Compares whole entries, so tag "b" counts "b:update" and neither "b:start" nor another tag that
// ends in "b".
size_t updatesOf(const std::vector<std::string>& journal, const std::string& tag) {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), tag + ":update"));
}

TEST(Lifecycle, HooksRunInOrderAndStartWaitsForTheNextFrame) {
    std::vector<std::string> journal;
    EngineHarness h([&](engine::Scene& s) {
        s.createObject("a").addComponent<Recorder>(journal, "a");
        s.createObject("b").addComponent<Recorder>(journal, "b");
    });
    // Awake and enable come as a pair per component while the builder is still running: a has both
    // before b is even created. No start is there yet, since no frame has run.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable"}));
    journal.clear();
    h.frames(1);
    // Starts and updates are two passes over the components. Both starts come before the first
    // update, so an update can count on its neighbours having started.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update"}));
}

TEST(Lifecycle, ObjectCreatedDuringAnUpdateStartsAndUpdatesFromTheNextFrame) {
    std::vector<std::string> journal;
    EngineHarness h(
        [&](engine::Scene& s) { s.createObject("maker").addComponent<Recorder>(journal, "maker"); });
    auto* maker = h.scene().find("maker")->getComponent<Recorder>();
    bool made = false;
    // The flag is set before the object is made and limits the callback to one object; without it
    // each later frame would add another "late".
    maker->onUpdate = [&] {
        if (made) return;
        made = true;
        h.scene().createObject("late").addComponent<Recorder>(journal, "late");
    };
    journal.clear();
    h.frames(1);
    // The new component is awakened and enabled inside the maker's update, but gets neither start
    // nor update in this frame, although it stands after the maker in creation order.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"maker:start", "maker:update", "late:awake", "late:enable"}));
    journal.clear();
    h.frames(1);
    // The waiting start is served ahead of all updates, so "late:start" comes even before the
    // update of the older maker.
    EXPECT_EQ(journal, (std::vector<std::string>{"late:start", "maker:update", "late:update"}));
}

TEST(Lifecycle, DestroyDuringUpdateIsSafeAndReferencesReadNone) {
    std::vector<std::string> journal;
    EngineHarness h([&](engine::Scene& s) {
        s.createObject("killer").addComponent<Recorder>(journal, "killer");
        auto& victim = s.createObject("victim");
        victim.addComponent<Recorder>(journal, "victim");
        s.createObject("child", &victim).addComponent<Recorder>(journal, "child");
    });
    engine::GameObject* victim = h.scene().find("victim");
    // Both references are taken while the victim lives, one to the object and one to its
    // component, to show that destroying the object ends both.
    const engine::Ref<engine::GameObject> ref(victim);
    const engine::Ref<Recorder> componentRef(victim->getComponent<Recorder>());
    auto* killer = h.scene().find("killer")->getComponent<Recorder>();
    // This frame uses up the starts and first updates, so the next journal holds the destruction
    // alone.
    h.frames(1);
    journal.clear();
    // The callback stays in place for the later frames. There ref.get() gives null, so destroy()
    // is called once.
    killer->onUpdate = [&] {
        if (auto* v = ref.get()) {
            v->destroy();
            EXPECT_TRUE(ref.alive());  // still readable until the end of the frame
        }
    };
    h.frames(1);
    // The victim and its child were created after the killer, so their updates were still to come
    // in this frame; neither appears. The parent is disabled and destroyed first, then its child,
    // each with disable before destroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"killer:update", "victim:disable", "victim:destroy",
                                                 "child:disable", "child:destroy"}));
    EXPECT_FALSE(ref.alive());
    EXPECT_FALSE(componentRef.alive());
    EXPECT_EQ(h.scene().find("victim"), nullptr);
    EXPECT_EQ(h.scene().find("child", true), nullptr);
    h.frames(2);  // the engine goes on without the destroyed objects
}

TEST(LifecycleDeathTest, FollowingADeadReferenceAssertsInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    // The threadsafe style starts the test program afresh for the child process instead of
    // carrying on from a plain fork, which matters if the process has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EngineHarness h([](engine::Scene& s) { s.createObject("gone"); });
    const engine::Ref<engine::GameObject> ref(h.scene().find("gone"));
    // The reference is still alive here, so following it is allowed. It goes dead with the end of
    // the next frame, which is why a frame is run before the checks.
    ref->destroy();
    h.frames(1);
    EXPECT_EQ(ref.get(), nullptr);  // asking is fine
    // The statement dies in a child process, so this one carries on and can check the other
    // operator too. The text is a pattern looked for in the child's error output.
    EXPECT_DEATH((void)ref->name(), "destroyed or missing");
    EXPECT_DEATH((void)(*ref).name(), "destroyed or missing");
#endif
}

TEST(Lifecycle, ActivityFollowsTheHierarchy) {
    std::vector<std::string> journal;
    EngineHarness h([&](engine::Scene& s) {
        auto& parent = s.createObject("parent");
        auto& child = s.createObject("child", &parent);
        child.addComponent<Recorder>(journal, "child");
        auto& sleeper = s.createObject("sleeper", &parent);
        // Switched off before the recorder is added. The other way round, adding it to an active
        // object would awaken it at once.
        sleeper.setActive(false);
        sleeper.addComponent<Recorder>(journal, "sleeper");
    });
    engine::GameObject& parent = *h.scene().find("parent");
    engine::GameObject& child = *parent.findChild("child");
    engine::GameObject& sleeper = *parent.findChild("sleeper");
    EXPECT_EQ(journal, (std::vector<std::string>{"child:awake",
                                                 "child:enable"}));  // an inactive object is not awakened
    h.frames(1);
    journal.clear();

    // Switching the parent off leaves the child's own flag true and changes just the combined
    // answer, so the child comes back by itself when the parent does.
    parent.setActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    h.frames(1);  // no updates while inactive
    parent.setActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    EXPECT_FALSE(sleeper.activeInHierarchy());  // its own flag still holds it back
    // There is no "child:update" between the two entries, though a frame ran, and no second awake.
    // The sleeper is missing too, because its own flag is still off.
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable", "child:enable"}));

    journal.clear();
    sleeper.setActive(true);
    // The first activation delivers the awake that was held back, inside the setActive call and
    // without waiting for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"sleeper:awake", "sleeper:enable"}));
    journal.clear();
    h.frames(1);
    // The sleeper gets its start now, ahead of the updates. The child, which was off for a while,
    // gets no second start.
    EXPECT_EQ(journal, (std::vector<std::string>{"sleeper:start", "child:update", "sleeper:update"}));
}

TEST(Lifecycle, AComponentUpdatedEachSecondRunsLiveFirstThenWhenTheClocksSecondChangesOrItIsWoken) {
    std::vector<std::string> journal;
    EngineHarness h([&](engine::Scene& s) {
        // Updated in every frame, so its entries count the frames and show where the clocked one
        // stayed silent.
        s.createObject("every").addComponent<Recorder>(journal, "every");
        s.createObject("clocked").addComponent<Paced>(journal, "clocked", engine::UpdateRate::EachSecond);
    });
    engine::GameObject& object = *h.scene().find("clocked");
    auto& clocked = *object.getComponent<Paced>();
    journal.clear();
    h.frames(1);  // its first frame live
    EXPECT_EQ(journal,
              (std::vector<std::string>{"every:start", "clocked:start", "every:update", "clocked:update"}));
    journal.clear();
    // With the first frame this makes 59, one short of the sixty that carry the clock to its next
    // second.
    h.frames(58);  // the clock still reads 10:00:00
    EXPECT_EQ(updatesOf(journal, "every"), 58U);
    EXPECT_EQ(updatesOf(journal, "clocked"), 0U);
    journal.clear();
    h.frames(1);  // 10:00:01
    EXPECT_EQ(journal, (std::vector<std::string>{"every:update", "clocked:update"}));

    journal.clear();
    // A whole hour leaves the minutes and seconds as they were, 10:00:01 to 11:00:01, so the
    // change is noticed by the full time and not by the seconds digits alone.
    h.clock.shift(3600);  // moved by hand between frames: the next frame sees it
    h.frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"every:update", "clocked:update"}));
    journal.clear();
    clocked.wake();  // within the same second, once
    h.frames(2);
    // The wake pays for one update: the first frame serves it and the second finds the component
    // asleep again.
    EXPECT_EQ(journal, (std::vector<std::string>{"every:update", "clocked:update", "every:update"}));

    journal.clear();
    object.setActive(false);
    clocked.wake();  // nothing while it is not live
    h.frames(1);
    object.setActive(true);  // live again: whatever it follows may have moved meanwhile
    h.frames(2);
    // One update follows the return to life, not two: the wake given while inactive adds nothing.
    // The clock adds none either, as 66 frames have run by now and the next second falls at the
    // 120th.
    EXPECT_EQ(journal, (std::vector<std::string>{"clocked:disable", "every:update", "clocked:enable",
                                                 "every:update", "clocked:update", "every:update"}));
}

// A wake is served in creation order by the updates that have not reached the component yet.
TEST(Lifecycle, AWakeIsServedByTheFirstUpdatesThatHaveNotPassedTheComponent) {
    std::vector<std::string> journal;
    // The two sleepers stand between and after the two that update each frame, so a wake can come
    // from before or from behind a sleeper.
    EngineHarness h([&](engine::Scene& s) {
        s.createObject("a").addComponent<Recorder>(journal, "a");
        s.createObject("b").addComponent<Paced>(journal, "b", engine::UpdateRate::WhenWoken);
        s.createObject("c").addComponent<Recorder>(journal, "c");
        s.createObject("d").addComponent<Paced>(journal, "d", engine::UpdateRate::WhenWoken);
    });
    auto& a = *h.scene().find("a")->getComponent<Recorder>();
    auto& b = *h.scene().find("b")->getComponent<Paced>();
    auto& c = *h.scene().find("c")->getComponent<Recorder>();
    auto& d = *h.scene().find("d")->getComponent<Paced>();
    h.frames(1);  // the first frame live of each
    // Even one updated only when woken gets an update in its first live frame, so b and d have one
    // each and the sum is 2.
    EXPECT_EQ(updatesOf(journal, "b") + updatesOf(journal, "d"), 2U);
    journal.clear();
    h.frames(61);  // a second changes: nothing wakes one updated only when woken
    EXPECT_EQ(updatesOf(journal, "b") + updatesOf(journal, "d"), 0U);

    // Runs one frame on an empty journal and returns a copy, so each expectation below covers
    // exactly one frame.
    const auto frame = [&] {
        journal.clear();
        h.frames(1);
        return journal;
    };
    using Updates = std::vector<std::string>;
    const Updates asleep{"a:update", "c:update"};
    const Updates withB{"a:update", "b:update", "c:update"};
    // How many times the next callback may wake. The test sets it before the frame; the callback
    // takes one off at each update and acts while the value was above zero. It may run below zero,
    // which keeps the callback quiet.
    int wakes = 0;
    // By an earlier component during the updates: in this frame. By a later one: in the next.
    a.onUpdate = [&] {
        if (wakes-- > 0) {
            b.wake();
            d.wake();
        }
    };
    wakes = 1;
    // a runs first, so b and d are still ahead when it wakes them, and both are served in this
    // same frame.
    EXPECT_EQ(frame(), (Updates{"a:update", "b:update", "c:update", "d:update"}));
    a.onUpdate = nullptr;
    c.onUpdate = [&] {
        if (wakes-- > 0) b.wake();
    };
    wakes = 1;
    // When c calls the wake, b's turn has already passed. The wake is kept, not lost: the next
    // frame serves it, and the one after is quiet again.
    EXPECT_EQ(frame(), asleep);
    EXPECT_EQ(frame(), withB);
    EXPECT_EQ(frame(), asleep);
    c.onUpdate = nullptr;
    // By itself: in the next frame. Before the frame, and twice: once.
    b.onUpdate = [&] {
        if (wakes-- > 0) b.wake();
    };
    wakes = 1;
    b.wake();
    b.wake();
    // Two wakes before the frame give one update. In that update b wakes itself, which gives the
    // second frame its update; the counter is then at zero, so the third frame has none.
    EXPECT_EQ(frame(), withB);
    EXPECT_EQ(frame(), withB);
    EXPECT_EQ(frame(), asleep);
}

// What a sleeping component draws from its object's place is seen in the next updates after a move of
// the object itself; a moved parent (a dragged view) wakes nothing below it.
TEST(Lifecycle, SettingAnObjectsOwnPlaceWakesItsSleepingComponentsAndAMovedParentDoesNot) {
    std::vector<std::string> journal;
    EngineHarness h([&](engine::Scene& s) {
        auto& yard = s.createObject("yard");
        s.createObject("tree", &yard).addComponent<Paced>(journal, "tree", engine::UpdateRate::WhenWoken);
        s.createObject("field");
    });
    engine::GameObject& yard = *h.scene().find("yard");
    engine::GameObject& tree = *yard.findChild("tree");
    // Lets the tree have its first live update before counting begins.
    h.frames(2);
    // Two frames follow each change, so a result of 1 also says that the wake was used up and did
    // not repeat.
    const auto updatesAfter = [&](const std::function<void()>& change) {
        journal.clear();
        change();
        h.frames(2);
        return updatesOf(journal, "tree");
    };
    // The tree's world place does shift here, yet it is not woken: a sleeping component that
    // depends on its world place must be woken in some other way.
    EXPECT_EQ(updatesAfter([&] { yard.transform().setLocalPosition({1, 0, 0}); }), 0U);
    EXPECT_EQ(updatesAfter([&] { tree.transform().setLocalPosition({0, 1, 0}); }), 1U);
    EXPECT_EQ(updatesAfter([&] { tree.transform().setLocalPosition({0, 1, 0}); }), 0U) << "not moved";
    // Given in the world, where the yard stands at 1 on x, so the tree's local place becomes (2,
    // 3, 0). That differs from (0, 1, 0) and counts as a move.
    EXPECT_EQ(updatesAfter([&] { tree.transform().setPosition({3, 3, 0}); }), 1U);
    EXPECT_EQ(updatesAfter([&] { tree.transform().setLocalRotation(30); }), 1U);
    EXPECT_EQ(updatesAfter([&] { tree.transform().setLocalScale({2, 2, 1}); }), 1U);
    // A change of parent wakes like a change of place.
    EXPECT_EQ(updatesAfter([&] { tree.setParent(h.scene().find("field")); }), 1U);
}

// Made during an update, or woken and then destroyed in the same frame: no update before the start,
// none after the destroy.
TEST(Lifecycle, ASleepingComponentMadeOrDestroyedDuringTheFrameKeepsTheLifecycleOrder) {
    std::vector<std::string> journal;
    EngineHarness h([&](engine::Scene& s) { s.createObject("a").addComponent<Recorder>(journal, "a"); });
    auto& a = *h.scene().find("a")->getComponent<Recorder>();
    h.frames(1);
    Paced* made = nullptr;
    a.onUpdate = [&] {
        if (made == nullptr)
            made = &h.scene().createObject("made").addComponent<Paced>(journal, "made",
                                                                       engine::UpdateRate::EachSecond);
    };
    journal.clear();
    h.frames(2);
    // The first frame ends after "made:enable". The second opens with the start, so the first
    // update comes after it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "made:awake", "made:enable", "made:start",
                                                 "a:update", "made:update"}));

    journal.clear();
    made->wake();
    a.onUpdate = [&] {
        // Made after a, the component has not had its turn when this runs, so its pending wake
        // must be dropped. The pointer is cleared because the object is gone after this frame.
        if (made != nullptr) made->gameObject().destroy();
        made = nullptr;
    };
    h.frames(1);  // woken before the frame, destroyed before its turn in the updates
    // A new second would make a live component of this rate due for an update, so these frames
    // would show one that was still being served.
    h.clock.shift(1);
    h.frames(2);
    // Three frames give three updates of a, and made has nothing after its destroy.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a:update", "made:disable", "made:destroy", "a:update", "a:update"}));
}

TEST(Lifecycle, FindsObjectsByNamePathAndChildIndex) {
    EngineHarness h([](engine::Scene& s) {
        auto& pool = s.createObject("Dat");
        // Three children share one name and differ by place, x being 0, 1 and 2, so the checks can
        // tell which one an index gives.
        for (int i = 0; i < 3; ++i)
            s.createObject("Patch", &pool).transform().setLocalPosition({float(i), 0});
        s.createObject("btnOk", pool.child(1));
    });
    engine::GameObject* pool = h.scene().find("Dat");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->childCount(), 3U);
    EXPECT_FLOAT_EQ(pool->child(2)->transform().localPosition().x, 2.0F);
    // Indexes run from 0 to 2; one past the end gives null.
    EXPECT_EQ(pool->child(3), nullptr);
    EXPECT_EQ(h.scene().findPath("Dat/Patch/btnOk"), nullptr);  // the first Patch has no such child
    // The search below the pool looks under every Patch and finds the button beneath the second
    // one, which the path lookup does not try.
    EXPECT_NE(pool->findInDescendants("btnOk"), nullptr);
    EXPECT_EQ(pool->child(1)->siblingIndex(), 1U);
}

TEST(Lifecycle, WorldValuesFollowEveryChangeOfTheChain) {
    EngineHarness h([](engine::Scene& s) {
        auto& root = s.createObject("root");
        auto& middle = s.createObject("middle", &root);
        s.createObject("leaf", &middle).transform().setLocalPosition({1, 0, 2});
        s.createObject("other");
    });
    engine::GameObject& root = *h.scene().find("root");
    engine::GameObject& middle = *root.findChild("middle");
    engine::GameObject& leaf = *middle.findChild("leaf");
    engine::GameObject& other = *h.scene().find("other");
    // The world values from scratch, through every parent's local matrix.
    const auto fresh = [](const engine::GameObject& o) {
        // Built anew at each call from local values alone, so a world value left stale by a change
        // shows up as a difference.
        engine::Affine2 m = o.transform().localMatrix();
        float z = o.transform().localPosition().z;
        for (const engine::GameObject* p = o.parent(); p != nullptr; p = p->parent()) {
            // The parent's matrix goes on the left so that the child's own transform applies
            // first; swapped, the result would be wrong once a parent turns or scales.
            m = p->transform().localMatrix() * m;
            // The matrix is flat, so depth is summed separately and takes no part in turning or
            // scaling.
            z += p->transform().localPosition().z;
        }
        return engine::Vec3{m.tx, m.ty, z};
    };
    // The changes build on each other. The leaf starts at (1, 0, 2); the root's move puts it at
    // (6, -2, 3), the middle's quarter turn at (5, -1, 3), and the root's growth at (5, 1, 3).
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the root moves",
         [&] {
             root.transform().setLocalPosition({5, -2, 1});
         }},
        {"the middle turns", [&] { middle.transform().setLocalRotation(90); }},
        {"the root grows",
         [&] {
             root.transform().setLocalScale({2, 3, 1});
         }},
        {"the leaf moves in the world",
         [&] {
             leaf.transform().setPosition({0, 0, 0});
         }},
        {"the middle changes parent", [&] { middle.setParent(&other); }},
        {"the new parent moves",
         [&] {
             other.transform().setLocalPosition({-4, 4, 0});
         }},
        {"the middle goes to the root, staying put", [&] { middle.setParent(nullptr, true); }},
    };
    (void)leaf.transform().position();  // kept from here on
    for (const auto& [what, change] : changes) {
        // Names the change in the failure message, as all steps share the same checks.
        SCOPED_TRACE(what);
        change();
        const engine::Vec3 expected = fresh(leaf);
        const engine::Vec3 seen = leaf.transform().position();
        EXPECT_NEAR(seen.x, expected.x, 1e-4);
        EXPECT_NEAR(seen.y, expected.y, 1e-4);
        EXPECT_NEAR(seen.z, expected.z, 1e-4);
    }
}

TEST(Lifecycle, WorldPositionsGoThroughTheParents) {
    EngineHarness h([](engine::Scene& s) {
        auto& parent = s.createObject("parent");
        parent.transform().setLocalPosition({10, 0, 0});
        parent.transform().setLocalScale({2, 2, 1});
        parent.transform().setLocalRotation(90);
        s.createObject("child", &parent).transform().setLocalPosition({1, 0, 0});
    });
    engine::GameObject& child = *h.scene().find("child");
    // Scale, then turn, then move: (1, 0) doubles to (2, 0), turns to (0, 2) and ends at (10, 2).
    EXPECT_NEAR(child.transform().position().x, 10.0F, 1e-5);
    EXPECT_NEAR(child.transform().position().y, 2.0F, 1e-5);
    child.transform().setPosition({0, 0, 0});
    // The same steps undone: world (0, 0) less the parent's (10, 0) is (-10, 0), turned back is
    // (0, 10), halved is (0, 5).
    EXPECT_NEAR(child.transform().localPosition().y, 5.0F, 1e-5);
}

}  // namespace

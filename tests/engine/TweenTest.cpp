/*
 * Checks tweens by stepping a harness clock and comparing object positions, callback counts and
 * the manager's live count at chosen moments. Each test builds its own harness, starts tweens on
 * fresh objects, then advances time with seconds() or frames(), and nothing is read back until
 * that time has run. Inner moments are compared with a small tolerance, while several end values
 * are compared exactly, because a finished tween has to land on its target and not merely near it.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/EngineHarness.hpp"

namespace {

using testing_support::EngineHarness;

// Starting at the origin makes a tween's target value its distance too, so the expected midpoints
// can be read straight from the numbers.
engine::GameObject& makeMover(EngineHarness& h) {
    auto& o = h.scene().createObject("mover");
    o.transform().setPosition({0, 0, 0});
    return o;
}

TEST(Tweens, LinearPathEndsExactlyAtItsLastPointAndCompletesOnce) {
    EngineHarness h;
    engine::GameObject& truck = makeMover(h);
    int completions = 0;
    double completedAt = -1;
    h.engine->tweens()
        .movePath(truck, {{2.78F, -1.75F, 0}, {-0.51F, 0, 0}}, 2.0)
        .setEase(engine::Ease::Linear)
        .onComplete([&] {
            ++completions;
            completedAt = h.now();
        });
    const double began = h.now();
    h.seconds(1.0);
    // Halfway along the path's length, on its first leg (which is the longer one).
    const engine::Vec3 half = truck.transform().position();
    EXPECT_GT(half.x, 0.0F);
    EXPECT_EQ(completions, 0);
    h.seconds(1.0);
    // Compared exactly, so the last point itself must be written at the end; a sum of frame steps
    // could miss it by a rounding error.
    EXPECT_EQ(truck.transform().position(), (engine::Vec3{-0.51F, 0, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(completedAt - began, 2.0, 1e-9);
    // An extra second past the end shows that the callback does not fire again and that the
    // manager has dropped the tween.
    h.seconds(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h.engine->tweens().count(), 0U);
}

TEST(Tweens, ChainedCompletionsKeepTheirDurations) {
    EngineHarness h;
    engine::GameObject& o = makeMover(h);
    double secondDone = -1;
    const double began = h.now();
    // The second move is created inside the first one's completion callback, so the total is 2 + 3
    // = 5 seconds. Starting it even one frame late would break the 1e-9 tolerance.
    h.engine->tweens().moveX(o, 1, 2.0).onComplete(
        [&] { h.engine->tweens().moveX(o, 2, 3.0).onComplete([&] { secondDone = h.now(); }); });
    h.seconds(6.0);
    EXPECT_NEAR(secondDone - began, 5.0, 1e-9);
}

TEST(Tweens, DefaultEaseIsOutQuad) {
    EngineHarness h;
    engine::GameObject& o = makeMover(h);
    // No ease is set here on purpose; a linear default would give 5 at half time instead of 7.5.
    h.engine->tweens().moveX(o, 10, 1.0);
    h.seconds(0.5);
    EXPECT_NEAR(o.transform().position().x, 7.5F, 1e-4);  // 10 * (t * (2 - t)) at t = 0.5
}

TEST(Tweens, LoopsRestartOrGoBackAndForth) {
    EngineHarness h;
    engine::GameObject& a = makeMover(h);
    engine::GameObject& b = h.scene().createObject("b");
    int done = 0;
    h.engine->tweens()
        .moveX(a, 1, 1.0)
        .setEase(engine::Ease::Linear)
        .setLoops(2, engine::LoopType::Restart)
        .onComplete([&] { ++done; });
    h.engine->tweens().moveX(b, 1, 1.0).setEase(engine::Ease::Linear).setLoops(2, engine::LoopType::Yoyo);
    // Halfway through the second pass both stand at 0.5, one climbing again from 0 and the other
    // returning from 1. Only the reading at 1.75 s, 0.75 against 0.25, tells the loop types apart.
    h.seconds(1.5);
    EXPECT_NEAR(a.transform().position().x, 0.5F, 1e-4);
    EXPECT_NEAR(b.transform().position().x, 0.5F, 1e-4);
    h.seconds(0.25);
    EXPECT_NEAR(a.transform().position().x, 0.75F, 1e-4);
    EXPECT_NEAR(b.transform().position().x, 0.25F, 1e-4);
    // Two loops mean two passes in all, so both are over by 2 s. Restart ends at the target, Yoyo
    // back at its start, and completion fires once for the whole run, not once a pass.
    h.seconds(1.0);
    EXPECT_EQ(a.transform().position().x, 1.0F);
    EXPECT_EQ(b.transform().position().x, 0.0F);
    EXPECT_EQ(done, 1);
}

TEST(Tweens, EndlessPulseSequenceRepeats) {
    EngineHarness h;
    engine::GameObject& star = makeMover(h);
    auto& tweens = h.engine->tweens();
    engine::Sequence& pulse = tweens.sequence(&star);
    pulse.append(tweens.scale(star, {1.2F, 1.2F, 1.2F}, 0.3)).append(tweens.scale(star, {1, 1, 1}, 0.3));
    pulse.setLoops(-1);
    h.seconds(0.3);
    EXPECT_NEAR(star.transform().localScale().x, 1.2F, 1e-4);
    h.seconds(0.3);
    EXPECT_NEAR(star.transform().localScale().x, 1.0F, 1e-4);
    // 0.9 s is 0.3 s into the second round, so the peak shows again. The count stays at one
    // because the appended tweens belong to the sequence.
    h.seconds(0.3);
    EXPECT_NEAR(star.transform().localScale().x, 1.2F, 1e-4);
    EXPECT_EQ(tweens.count(), 1U);
}

TEST(Tweens, ASequenceBuiltFromARunningTweenLeavesTheRunIntact) {
    EngineHarness h;
    engine::GameObject& o = makeMover(h);
    auto& tweens = h.engine->tweens();
    // Both pointers must be filled before the first frame runs the builder's callback, which
    // dereferences them.
    engine::Tween* there = nullptr;
    engine::Tween* back = nullptr;
    bool built = false;
    // The builder runs first; the two tweens it takes into its sequence come after it in the list.
    tweens.value(o, 0, 1, 1.0, [](float) {}).onUpdate([&] {
        // The callback runs on every update, but the tweens may be handed over only once.
        if (built) return;
        built = true;
        tweens.sequence(&o).append(*there).append(*back);
    });
    there = &tweens.moveX(o, 2, 0.5).setEase(engine::Ease::Linear);
    back = &tweens.moveX(o, -1, 0.5).setEase(engine::Ease::Linear);
    h.frames(1);
    EXPECT_TRUE(built);
    EXPECT_EQ(tweens.count(), 2U);  // the builder and the sequence, which holds the other two
    // Still at 0: once taken over, neither tween moves the object by itself in that same frame.
    EXPECT_EQ(o.transform().position().x, 0.0F);
    h.seconds(0.5);
    EXPECT_NEAR(o.transform().position().x, 2.0F, 1e-3);
    h.seconds(0.5);
    EXPECT_EQ(o.transform().position().x, -1.0F);
    h.frames(1);
    EXPECT_EQ(tweens.count(), 0U);
}

TEST(Tweens, KillByIdStopsTheGroupWithoutCompleting) {
    EngineHarness h;
    engine::GameObject& a = makeMover(h);
    engine::GameObject& b = h.scene().createObject("b");
    int done = 0;
    auto& tweens = h.engine->tweens();
    tweens.moveX(a, 5, 1.0).setId("clouds").onComplete([&] { ++done; });
    tweens.moveX(b, 5, 1.0).setId("clouds").onComplete([&] { ++done; });
    tweens.moveY(a, 5, 1.0).setId("other");
    h.seconds(0.5);
    // The id picks the tweens, not the object: the "other" move on the same object goes on to 5.
    EXPECT_EQ(tweens.kill("clouds"), 2);
    const float stoppedAt = a.transform().position().x;
    h.seconds(1.0);
    EXPECT_EQ(a.transform().position().x, stoppedAt);
    EXPECT_EQ(a.transform().position().y, 5.0F);
    EXPECT_EQ(done, 0);
    tweens.moveX(a, 9, 1.0).setId("x").onComplete([&] { ++done; });
    // With true the tween is finished instead of dropped: one frame later a one-second move
    // already stands at 9 and has called back.
    EXPECT_EQ(tweens.kill("x", true), 1);
    h.frames(1);
    EXPECT_EQ(a.transform().position().x, 9.0F);
    EXPECT_EQ(done, 1);
}

TEST(Tweens, TweenOfADestroyedTargetEndsSilently) {
    EngineHarness h;
    engine::GameObject& o = makeMover(h);
    bool completed = false;
    h.engine->tweens().moveX(o, 3, 1.0).onComplete([&] { completed = true; });
    h.frames(5);
    o.destroy();
    h.seconds(2.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(h.engine->tweens().count(), 0U);
}

TEST(Tweens, RotationTakesTheShorterWayAndEndsAtTheAngle) {
    EngineHarness h;
    engine::GameObject& o = makeMover(h);
    o.transform().setRotation(120);
    h.engine->tweens().rotate(o, 0, 2.0).setEase(engine::Ease::Linear);
    h.seconds(1.0);
    EXPECT_NEAR(o.transform().rotation(), 60.0F, 1e-3);
    h.seconds(1.0);
    EXPECT_EQ(o.transform().rotation(), 0.0F);
    // From 0 to 350 the shorter way is 10 degrees backwards, so halfway reads -5; the long way
    // would read 175.
    h.engine->tweens().rotate(o, 350, 1.0).setEase(engine::Ease::Linear);
    h.seconds(0.5);
    EXPECT_NEAR(o.transform().rotation(), -5.0F, 1e-3);
}

TEST(Tweens, AnchoredPositionMoveOfARectangle) {
    EngineHarness h;
    auto& panel = h.scene().createObject("panel");
    auto& rect = panel.addComponent<engine::RectTransform>();
    rect.anchoredPosition = {0, 2000};
    h.engine->tweens().anchorPositionY(rect, 0, 0.3);
    h.seconds(0.3);
    EXPECT_EQ(rect.anchoredPosition.y, 0.0F);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/render/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "support/EngineHarness.hpp"

namespace {

using testing_support::EngineHarness;
using Condition = engine::Animator::Condition;

// A hen that eats on its trigger, pecking between two pictures, until it is full.
void buildHen(engine::Scene& s) {
    auto& hen = s.createObject("hen");
    hen.addComponent<engine::SpriteRenderer>();
    auto& animator = hen.addComponent<engine::Animator>();
    animator.addState("Idle", {{"hen"}});
    animator.addState("Eat", {{"hen_Eat", "hen_Eat_1"}, 2.0F});
    animator.addTransition({"", "Eat", {{"Eat", Condition::Kind::Trigger}}});
    animator.addTransition({"Eat", "Idle", {{"Full", Condition::Kind::IsTrue}}});
}

// Between the changes it is told of, a still state has nothing to do; each change still shows in
// the next frame, and a state with frames to turn turns them every frame.
TEST(Animator, MovesOnInTheFrameAfterItIsToldAndTurnsTheFramesOfAnAnimatedState) {
    EngineHarness h(buildHen);
    engine::GameObject& hen = *h.scene().find("hen");
    auto& animator = *hen.getComponent<engine::Animator>();
    const auto& sprite = hen.getComponent<engine::SpriteRenderer>()->sprite;
    EXPECT_EQ(sprite, "hen");
    h.seconds(2.0);
    EXPECT_EQ(animator.currentState(), "Idle");

    animator.setTrigger("Eat");
    EXPECT_EQ(animator.currentState(), "Idle");
    h.frames(1);
    EXPECT_EQ(animator.currentState(), "Eat");
    EXPECT_EQ(sprite, "hen_Eat");
    // Two pictures a second.
    h.seconds(0.6);
    EXPECT_EQ(sprite, "hen_Eat_1");
    h.seconds(0.5);
    EXPECT_EQ(sprite, "hen_Eat");

    animator.setBool("Full", true);
    h.frames(1);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(sprite, "hen");
    animator.play("Eat");  // at once
    EXPECT_EQ(sprite, "hen_Eat");
    h.frames(1);  // the flag still holds: out of it again
    EXPECT_EQ(animator.currentState(), "Idle");

    // Hidden while told: it catches up when it shows again.
    hen.setActive(false);
    animator.setBool("Full", false);
    animator.setTrigger("Eat");
    h.frames(3);
    EXPECT_EQ(animator.currentState(), "Idle");
    hen.setActive(true);
    h.frames(1);
    EXPECT_EQ(animator.currentState(), "Eat");
}

}  // namespace

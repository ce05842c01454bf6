// Loading a scene "in the background": the new scene comes in at the end of the frame that asked
// for it, with no wait of its own, and the old one is gone by then.
#include <gtest/gtest.h>

#include "engine/scene/SceneLoad.hpp"
#include "support/EngineHarness.hpp"

namespace {

TEST(SceneLoad, TheNewSceneComesInAtTheEndOfTheFrameThatAskedForIt) {
    testing_support::EngineHarness h;
    h.engine->scenes().registerScene("Next", [](engine::Scene& s) { s.createObject("Arrived"); });
    const auto load = h.engine->scenes().loadAsync("Next");
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->isDone());
    EXPECT_TRUE(h.engine->scenes().isLoading());
    // Asking again while it loads gives the same load.
    EXPECT_EQ(h.engine->scenes().loadAsync("Next"), load);
    h.frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0F);
    EXPECT_FALSE(h.engine->scenes().isLoading());
    EXPECT_EQ(h.scene().name(), "Next");
    EXPECT_NE(h.scene().find("Arrived"), nullptr);
    EXPECT_EQ(h.engine->scenes().loadAsync("Nowhere"), nullptr);
}

}  // namespace

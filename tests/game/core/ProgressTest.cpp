/*
 * Checks how experience turns into levels. NextThreshold gives the experience a level asks for
 * from the one before it, and CreatExperience adds a crop's experience and raises the level by at
 * most one. The last test lets a new farm run until its own timed check brings it to level 1.
 */
#include <gtest/gtest.h>

#include "game/economy/GameManager.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::GameManager;
using testing_support::GameHarness;

TEST(Progress, ThresholdsAppliedStepByStepGiveTheTable) {
    // The steps grow in bands: 20 a level up to level 5, 40 up to 10, 60 up to 15. Level 46 adds
    // nothing, and from 47 on the listed values fit a step of 10000 plus ten times the level:
    // 14840 + 10470 = 25310.
    const std::map<int, int> expected{
        {1, 10},    {2, 30},    {5, 90},     {6, 130},    {10, 290},   {11, 350},   {15, 590},   {16, 700},
        {20, 1140}, {21, 1340}, {25, 2140},  {26, 2440},  {30, 3640},  {31, 4140},  {35, 6140},  {36, 6840},
        {39, 8940}, {40, 9840}, {41, 10840}, {45, 14840}, {46, 14840}, {47, 25310}, {48, 35790}, {50, 56780}};
    int threshold = 0;
    // Each result feeds the next call, so a wrong step at an unlisted level shows at the next
    // listed one.
    for (int level = 1; level <= 50; ++level) {
        threshold = GameManager::NextThreshold(level, threshold);
        const auto it = expected.find(level);
        if (it != expected.end()) {
            EXPECT_EQ(threshold, it->second) << "level " << level;
        }
    }
}

TEST(Progress, OneLevelAtATimeAndTheSurplusIsLost) {
    GameHarness h("progress");
    h.newFarm();
    GameManager& g = *GameManager::Instance();
    struct Case {
        int32_t experience;
        const char* crop;
        int32_t level;
        int32_t after;
        int32_t threshold;
    };
    // From level 3 with a threshold of 50.
    const Case cases[] = {
        {40, "Sugarcane", 4, 0, 70},  // 50/50 levels up
        {45, "Lavender", 4, 0, 70},   // 145/50 still levels up once
        {10, "Wheat", 3, 12, 50},     // no level
        {50, "AppleTree", 4, 0, 70},  // nothing added, but a pending level-up happens
    };
    for (const Case& c : cases) {
        // The cases share one manager, so all three fields are set again before each.
        g.level = 3;
        g.hasExperienced = 50;
        g.experience = c.experience;
        g.CreatExperience(c.crop);
        EXPECT_EQ(g.level, c.level) << c.crop;
        EXPECT_EQ(g.experience, c.after) << c.crop;
        EXPECT_EQ(g.hasExperienced, c.threshold) << c.crop;
    }
}

TEST(Progress, ExperienceSaturatesInsteadOfWrapping) {
    GameHarness h("saturate");
    h.newFarm();
    GameManager& g = *GameManager::Instance();
    // Adding Lavender's 100 would pass the 32-bit limit. Held at the limit, the sum equals the
    // threshold and still levels up.
    g.experience = INT32_MAX - 1;
    g.hasExperienced = INT32_MAX;
    g.level = 60;
    g.CreatExperience("Lavender");
    EXPECT_EQ(g.level, 61);
    EXPECT_EQ(g.experience, 0);
    EXPECT_EQ(g.hasExperienced, INT32_MAX);
}

TEST(Progress, ANewGameReachesLevelOneAfterItsCheck) {
    GameHarness h("newgame");
    h.farm();
    h.seconds(1.4);
    EXPECT_EQ(h.state()["level"], 0);
    h.seconds(0.2);
    EXPECT_EQ(h.state()["level"], 1);
    EXPECT_EQ(h.state()["hasExperienced"], 10);
    // 18 characters leave out the last digit of the seconds, so a start within the first ten
    // seconds passes.
    EXPECT_EQ(h.engine().store().getString("TimeBegin").substr(0, 18), "2026-12-24 10:00:0");
    EXPECT_EQ(h.engine().store().getInt("Level"), 1);
}

}  // namespace

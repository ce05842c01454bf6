#include <gtest/gtest.h>

#include "engine/services/ReadyNotices.hpp"

namespace {

using engine::ReadyNotices;
using engine::ReadyThing;

const ReadyThing kWheat{"plot|Wheat|3", "Wheat is ready on 3 plots"};
const ReadyThing kEgg{"animal|0:0|Egg", "Egg is ready in the chicken coop"};
const ReadyThing kTruck{"truck", "The truck is back with the payment"};

TEST(ReadyNotices, TellsWhatBecameReadyInTheBackgroundOnceAMinuteAtMost) {
    ReadyNotices notices;
    // Ready while the player looks: never told.
    EXPECT_FALSE(notices.observe(0, true, {kWheat}));
    EXPECT_FALSE(notices.observe(1, false, {kWheat}));
    // The egg becomes ready in the background: told at once, with nothing else.
    EXPECT_EQ(notices.observe(2, false, {kWheat, kEgg}), "Egg is ready in the chicken coop");
    EXPECT_FALSE(notices.observe(3, false, {kWheat, kEgg}));
    // The truck comes back 10 s later: it waits for the minute to pass.
    EXPECT_FALSE(notices.observe(12, false, {kWheat, kEgg, kTruck}));
    EXPECT_FALSE(notices.observe(61, false, {kWheat, kEgg, kTruck}));
    EXPECT_EQ(notices.observe(62, false, {kWheat, kEgg, kTruck}), "The truck is back with the payment");
}

TEST(ReadyNotices, ACollectedThingIsToldAgainWhenItIsReadyAgain) {
    ReadyNotices notices;
    EXPECT_EQ(notices.observe(0, false, {kEgg}), "Egg is ready in the chicken coop");
    EXPECT_FALSE(notices.observe(70, false, {}));
    EXPECT_EQ(notices.observe(80, false, {kEgg}), "Egg is ready in the chicken coop");
    // Whatever became ready while the window had the focus again is not told when it loses it.
    EXPECT_FALSE(notices.observe(90, true, {kEgg, kWheat}));
    EXPECT_FALSE(notices.observe(200, false, {kEgg, kWheat}));
}

TEST(ReadyNotices, ManyThingsAreOneNoticeOfAFewLines) {
    ReadyNotices notices;
    std::vector<ReadyThing> many;
    for (int i = 0; i < 8; ++i)
        many.push_back({"tree|" + std::to_string(i), "Apple " + std::to_string(i)});
    const auto text = notices.observe(0, false, many);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "Apple 0\nApple 1\nApple 2\nApple 3\nApple 4\nand 3 more");
}

}  // namespace

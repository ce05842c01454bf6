#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/inspect/Inspection.hpp"
#include "engine/math/Rect.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/popups/FirstPlayHints.hpp"
#include "game/records/PlayerSettings.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::FirstPlayHints;
using testing_support::GameHarness;

// Where the hand's fingertip is drawn: the bottom middle of its box, in screen pixels.
engine::Vec2 fingertip(const FirstPlayHints& hints) {
    const engine::Rect box = hints.hand->gameObject().getComponent<engine::RectTransform>()->screenBounds();
    return {box.x + box.width * 0.5F, box.yMax()};
}

// The hand touches `target` as the player sees it on the screen, or bobs a little above it.
void expectPointsAt(GameHarness& h, const FirstPlayHints& hints, const std::string& target) {
    const auto place = h.inspection().resolve(target);
    ASSERT_TRUE(place.screen) << target;
    ASSERT_TRUE(hints.hand->gameObject().activeInHierarchy()) << target;
    const float scale =
        hints.hand->gameObject().getComponent<engine::RectTransform>()->canvas()->scaleFactor();
    const engine::Vec2 tip = fingertip(hints);
    EXPECT_NEAR(tip.x, place.screen->x, 1.0F) << target;
    EXPECT_LE(tip.y, place.screen->y + 1.0F) << target;
    EXPECT_GE(tip.y, place.screen->y - FirstPlayHints::kBob * scale - 1.0F) << target;
}

// Over one round the hand drags from `from` onto `to`, never off the way between them.
void expectDragsFromTo(GameHarness& h, const FirstPlayHints& hints, const std::string& from,
                       const std::string& to) {
    const auto start = h.inspection().resolve(from).screen;
    const auto end = h.inspection().resolve(to).screen;
    ASSERT_TRUE(start && end) << from << " " << to;
    const engine::Vec2 way = *end - *start;
    float nearStart = 1e9F;
    float nearEnd = 1e9F;
    for (int frame = 0; frame < static_cast<int>(FirstPlayHints::kDragSeconds * 60) + 2; ++frame) {
        h.frames(1);
        ASSERT_TRUE(hints.hand->gameObject().activeInHierarchy()) << frame;
        const engine::Vec2 tip = fingertip(hints);
        const engine::Vec2 off = tip - *start;
        // Off the line through the two, by the cross product over the way's length.
        EXPECT_NEAR((off.x * way.y - off.y * way.x) / way.length(), 0.0F, 1.5F) << frame;
        nearStart = std::min(nearStart, engine::Vec2::distance(tip, *start));
        nearEnd = std::min(nearEnd, engine::Vec2::distance(tip, *end));
    }
    EXPECT_LT(nearStart, 1.5F);
    EXPECT_LT(nearEnd, 1.5F);
}

// A new farm's first minute: the hand is on the plots as soon as the level-up board closes, with no
// tap; once a plot is tapped it drags the seed menu's first entry onto that plot; it goes with its hint.
TEST(Hints, TheHandPointsAtWhatTheHintIsAbout) {
    GameHarness h("hint-hand");
    h.farm();
    h.seconds(2.0);
    FirstPlayHints& hints = *FirstPlayHints::Instance();
    EXPECT_FALSE(hints.pointing);
    EXPECT_FALSE(hints.hand->gameObject().activeInHierarchy());
    ASSERT_TRUE(h.tap("ui:PopupReward/btnQuit"));
    h.frames(1);
    ASSERT_EQ(hints.showing, game::Hint::Plots);
    EXPECT_EQ(hints.pointing->target, "plot:0");
    for (const double later : {0.0, 0.2, 0.45}) {
        h.seconds(later);
        expectPointsAt(h, hints, "plot:0");
    }
    // It waits on the plots for as long as none is tapped.
    h.seconds(FirstPlayHints::kShowSeconds * 2);
    EXPECT_EQ(hints.showing, game::Hint::Plots);
    ASSERT_TRUE(h.tap("plot:3"));
    h.frames(1);
    ASSERT_EQ(hints.showing, game::Hint::Seeds);
    EXPECT_EQ(hints.pointing->target, "panel");
    EXPECT_EQ(hints.pointing->from, "panel:Wheat");
    expectDragsFromTo(h, hints, "panel:Wheat", "plot:3");
    h.seconds(FirstPlayHints::kShowSeconds + 0.1);
    EXPECT_FALSE(hints.showing);
    EXPECT_FALSE(hints.pointing);
    EXPECT_FALSE(hints.hand->gameObject().activeInHierarchy());
}

// A farm past its first level has been sown before: the plots' hint is a new farm's only.
TEST(Hints, OnlyANewFarmIsShownThePlots) {
    GameHarness h("hint-hand-later");
    h.engine().store().setInt("Level", 2);
    h.farm();
    h.seconds(2.0);
    EXPECT_FALSE(FirstPlayHints::Instance()->showing);
    EXPECT_FALSE(FirstPlayHints::Instance()->Shown(game::Hint::Plots));
}

// Hints turned off in the settings while one shows: the ribbon and its hand go at once.
TEST(Hints, TurnedOffWhileOneShowsItGoesWithItsHand) {
    GameHarness h("hint-off");
    h.farm();
    h.seconds(2.0);
    ASSERT_TRUE(h.tap("ui:PopupReward/btnQuit"));
    h.frames(1);
    FirstPlayHints& hints = *FirstPlayHints::Instance();
    ASSERT_EQ(hints.showing, game::Hint::Plots);
    ASSERT_TRUE(hints.hand->gameObject().activeInHierarchy());
    game::PlayerSettings::Choose(h.engine(), game::PlayerSettings::kFeatures[0], false);
    h.seconds(FirstPlayHints::kFadeSeconds + 0.1);
    EXPECT_FALSE(hints.showing);
    EXPECT_FALSE(hints.pointing);
    EXPECT_FALSE(hints.hand->gameObject().activeInHierarchy());
    EXPECT_FALSE(hints.ribbon->activeInHierarchy());
}

}  // namespace

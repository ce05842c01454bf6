// The weather and the night tint the farm, never its interface: drawn in rain at night, the action
// panel and the top bar have the colours they have on a dry day.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/RectTransform.hpp"
#include "frontend/PixelProbe.hpp"
#include "frontend/Snapshot.hpp"
#include "game/popups/Plan.hpp"
#include "support/GameHarness.hpp"

namespace {

using testing_support::GameHarness;
using testing_support::pixel;

struct Sky {
    const char* clock;
    uint64_t seed;
};
constexpr Sky kDryDay{"2026-06-10 10:00:00", 0};
constexpr Sky kRainyNight{"2026-06-10 22:30:00", 8};

// A new farm's first plot with its seed menu open, the rain (if any) falling.
void seedMenuOpen(GameHarness& h) {
    h.newFarm();
    h.seconds(3.0);
    h.tap("plot:0");
    h.seconds(0.5);
}

engine::Rect onScreen(const engine::GameObject& object) {
    return object.getComponent<engine::RectTransform>()->screenBounds();
}

// The share of the pixels inside the box, `inset` pixels off its sides (its round corners, which show
// what lies under them), that differ between the two pictures by more than `tolerance`.
double differentShare(SDL_Surface* a, SDL_Surface* b, const engine::Rect& box, engine::Vec2 inset,
                      int tolerance) {
    int differing = 0;
    int all = 0;
    for (int y = static_cast<int>(box.y + inset.y); y < static_cast<int>(box.yMax() - inset.y); ++y) {
        for (int x = static_cast<int>(box.x + inset.x); x < static_cast<int>(box.xMax() - inset.x); ++x) {
            ++all;
            if (!pixel(a, x, y).near(pixel(b, x, y), tolerance)) ++differing;
        }
    }
    return all > 0 ? static_cast<double>(differing) / all : 1.0;
}

// What a sky shows with the seed menu open: the picture, and where the panel and the top bar's gold are.
struct Seen {
    frontend::SurfacePtr picture;
    engine::Rect panel;
    engine::Rect topBar;
    nlohmann::json environment;
};

Seen look(const Sky& sky, const std::string& name) {
    GameHarness h(name, sky.clock, sky.seed);
    Seen seen;
    seedMenuOpen(h);
    const game::Plan* plan = game::Plan::Instance();
    const engine::GameObject* gold = h.scene().find("Gold");
    if (plan == nullptr || !plan->dat || !plan->dat->activeInHierarchy() || gold == nullptr) return seen;
    seen.panel = onScreen(*plan->dat);
    seen.topBar = onScreen(*gold);
    seen.environment = h.state()["environment"];
    seen.picture = frontend::Snapshot::render(h.engine());
    return seen;
}

TEST(InterfaceLight, ThePanelAndTheTopBarKeepTheirColoursInRainAtNight) {
    const Seen day = look(kDryDay, "light-day");
    const Seen night = look(kRainyNight, "light-night");
    ASSERT_NE(day.picture, nullptr);
    ASSERT_NE(night.picture, nullptr);
    ASSERT_EQ(day.environment["isRaining"], false);
    ASSERT_EQ(night.environment["rainShown"], true);
    ASSERT_EQ(night.environment["phase"], "night");
    ASSERT_EQ(day.panel, night.panel);

    // The farm itself is dark and grey with rain, or the comparison proves nothing.
    const int gx = static_cast<int>(day.panel.x + day.panel.width * 0.5F);
    const int gy = static_cast<int>(day.panel.yMax() + 40.0F);
    EXPECT_GT(pixel(day.picture.get(), gx, gy).g - pixel(night.picture.get(), gx, gy).g, 40);
    EXPECT_LT(differentShare(day.picture.get(), night.picture.get(), day.panel, {12, 12}, 16), 0.005);
    const engine::Vec2 pillEnds{day.topBar.height * 0.5F, 2};
    EXPECT_LT(differentShare(day.picture.get(), night.picture.get(), day.topBar, pillEnds, 16), 0.005);
}

}  // namespace

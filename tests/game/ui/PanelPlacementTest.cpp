#include <gtest/gtest.h>

#include <string>

#include "game/popups/PanelPlacement.hpp"

namespace {

using engine::Rect;
using engine::Vec2;
using game::PanelPlacement;

// A screen of 1280 by 720 with a top bar 100 pixels high, a column of buttons 120 wide on the right
// and a gift button at the bottom left.
PanelPlacement::Room farmScreen(Rect shifts = {}) {
    return {{0, 0, 1280, 720}, {{0, 0, 1280, 100}, {1160, 100, 120, 620}, {0, 620, 100, 100}}, shifts};
}

bool clearOf(const Rect& panel, const PanelPlacement::Room& room) {
    for (const Rect& c : room.keepClear) {
        if (panel.x < c.xMax() && c.x < panel.xMax() && panel.y < c.yMax() && c.y < panel.yMax())
            return false;
    }
    return panel.x >= room.screen.x && panel.y >= room.screen.y && panel.xMax() <= room.screen.xMax() &&
           panel.yMax() <= room.screen.yMax();
}

bool coversObject(const Rect& panel, const Rect& o) {
    return panel.x < o.xMax() && o.x < panel.xMax() && panel.y < o.yMax() && o.y < panel.yMax();
}

constexpr Vec2 kPanel{260, 200};

// Which side of the object the panel stands on.
std::string sideOf(const Rect& panel, const Rect& o) {
    if (panel.yMax() <= o.y) return "above";
    if (panel.y >= o.yMax()) return "below";
    if (panel.x >= o.xMax() || panel.xMax() <= o.x) return "beside";
    return "over";
}

TEST(PanelPlacement, APanelOpensBesideItsObjectWhollyOnTheScreenAndClearOfTheControls) {
    struct Case {
        const char* where;
        Rect object;
        // Which side the panel takes.
        const char* side;
    };
    const Case cases[] = {
        {"in the middle: above", {600, 400, 80, 80}, "above"},
        {"under the top bar: below", {600, 120, 80, 80}, "below"},
        {"at the left edge: above, slid right", {0, 420, 60, 60}, "above"},
        {"under the right column: above, slid left", {1100, 500, 100, 80}, "above"},
        {"tall, at the top: beside", {500, 110, 120, 560}, "beside"},
    };
    const PanelPlacement::Room room = farmScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const PanelPlacement::Placed p = PanelPlacement::Place(room, c.object, kPanel);
        EXPECT_TRUE(clearOf(p.panel, room));
        EXPECT_TRUE(p.beside);
        EXPECT_EQ(p.shift, (Vec2{0, 0}));
        EXPECT_EQ(sideOf(p.panel, c.object), c.side);
    }
}

TEST(PanelPlacement, WhereNoSideHasRoomTheViewMovesAsLittleAsItMayFirst) {
    // An object as tall as the farm's free height leaves no room above or below, nor beside it when it
    // is as wide as the screen's middle.
    const Rect wide{80, 110, 1100, 520};
    const PanelPlacement::Placed moved =
        PanelPlacement::Place(farmScreen({-400, -400, 800, 800}), wide, kPanel);
    EXPECT_TRUE(moved.beside);
    EXPECT_NE(moved.shift, (Vec2{0, 0}));
    const Rect object{wide.x + moved.shift.x, wide.y + moved.shift.y, wide.width, wide.height};
    EXPECT_FALSE(coversObject(moved.panel, object));
    EXPECT_TRUE(clearOf(moved.panel, farmScreen()));
    // A shorter move would not have done: half of it leaves the panel no room.
    const Rect half{wide.x + moved.shift.x * 0.5F, wide.y + moved.shift.y * 0.5F, wide.width, wide.height};
    EXPECT_FALSE(PanelPlacement::Place(farmScreen(), half, kPanel).beside);

    // A view that may not move: the panel still stands wholly on the screen, clear of the controls.
    const PanelPlacement::Placed stuck = PanelPlacement::Place(farmScreen(), wide, kPanel);
    EXPECT_FALSE(stuck.beside);
    EXPECT_EQ(stuck.shift, (Vec2{0, 0}));
    EXPECT_TRUE(clearOf(stuck.panel, farmScreen()));
}

}  // namespace

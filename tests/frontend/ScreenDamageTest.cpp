// The damaged part of the screen: rectangles that cover every damaged tile once, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frontend/ScreenDamage.hpp"

namespace {

using frontend::ScreenDamage;

// How many of the rectangles cover each pixel of a w x h screen.
std::vector<int> coverage(const std::vector<SDL_Rect>& rects, int w, int h) {
    // One counter per pixel, row by row. Nothing is clipped here, so the rectangles must lie
    // inside the w x h screen.
    std::vector<int> covered(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (const SDL_Rect& r : rects) {
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x)
                ++covered[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        }
    }
    return covered;
}

TEST(ScreenDamage, ItsRectanglesCoverEveryDamagedTileOnceAndStayOnTheScreen) {
    constexpr int kW = 100;
    // The sides need not be multiples of the tile: with tiles of 8, say, the last row starts at 56
    // and has only 5 lines on the screen.
    constexpr int kH = 61;
    constexpr int kTile = ScreenDamage::kTile;
    const struct {
        const char* what;
        std::vector<SDL_Rect> added;
        size_t mostRects;
    } cases[] = {
        {"nothing", {}, 0},
        {"one pixel", {{13, 13, 1, 1}}, 1},
        {"a box across tiles", {{5, 5, 20, 20}}, 1},
        {"two apart", {{0, 0, 4, 4}, {60, 40, 10, 10}}, 2},
        {"an L", {{0, 0, 40, 8}, {0, 0, 8, 40}}, 2},
        {"beyond every edge", {{-20, -20, 30, 30}, {90, 50, 40, 40}}, 2},
        {"the whole screen", {{0, 0, kW, kH}}, 1},
        {"a shower of drops",
         {{3, 2, 3, 20}, {17, 9, 3, 20}, {30, 30, 3, 20}, {31, 35, 3, 20}, {80, 1, 3, 20}},
         8},
    };
    for (const auto& c : cases) {
        ScreenDamage damage;
        damage.reset(kW, kH);
        for (const SDL_Rect& r : c.added)
            damage.add(r);
        const std::vector<SDL_Rect> rects = damage.rects();
        // An upper limit, so a better merge passes too; the two bars of the L share a corner,
        // which must still be covered once.
        EXPECT_LE(rects.size(), c.mostRects) << c.what;
        const std::vector<int> covered = coverage(rects, kW, kH);
        int tilesCovered = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                bool damaged = false;
                // Integer division snaps to the tile's corner: with tiles of 8, x = 13 gives 8.
                // The expected damage comes from the added boxes alone, not from ScreenDamage.
                const SDL_Rect tile{x / kTile * kTile, y / kTile * kTile, kTile, kTile};
                for (const SDL_Rect& r : c.added)
                    damaged = damaged || SDL_HasIntersection(&r, &tile) == SDL_TRUE;
                const int n = covered[static_cast<size_t>(y) * kW + static_cast<size_t>(x)];
                ASSERT_EQ(n, damaged ? 1 : 0) << c.what << " at " << x << "," << y;
                // Counted at its top left pixel only, so that each damaged tile adds one.
                tilesCovered += (x % kTile == 0 && y % kTile == 0 && damaged) ? 1 : 0;
            }
        }
        // Rounded up so that cut tiles count as whole ones: with tiles of 8, 13 x 8 = 104.
        const int tiles = ((kW + kTile - 1) / kTile) * ((kH + kTile - 1) / kTile);
        EXPECT_DOUBLE_EQ(damage.share(), static_cast<double>(tilesCovered) / tiles) << c.what;
        EXPECT_EQ(damage.empty(), c.added.empty()) << c.what;
        for (const SDL_Rect& r : rects)
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kW && r.y + r.h <= kH) << c.what;
        // What was added is covered, and touches exactly the rectangles it meets.
        std::vector<uint32_t> touched;
        for (const SDL_Rect& r : c.added) {
            EXPECT_TRUE(damage.covers(r)) << c.what;
            // The list is reused for the next box, so touching() has to drop the indices of the
            // one before; they are positions in rects().
            damage.touching(r, touched);
            for (size_t i = 0; i < rects.size(); ++i) {
                const bool meets = SDL_HasIntersection(&r, &rects[i]) == SDL_TRUE;
                const bool listed = std::find(touched.begin(), touched.end(), i) != touched.end();
                EXPECT_EQ(listed, meets) << c.what << ", rectangle " << i;
            }
        }
    }
}

TEST(ScreenDamage, APlaceIsCoveredOnlyWhenEveryTileUnderItIsDamaged) {
    ScreenDamage damage;
    damage.reset(64, 64);
    // This box ends before x = 16 and y = 8. The second place below reaches y = 9 and the third x
    // = 19, so part of each lies on undamaged tiles and neither counts as covered.
    damage.add({0, 0, 16, 8});
    EXPECT_TRUE(damage.covers({2, 2, 12, 4}));
    EXPECT_FALSE(damage.covers({2, 2, 12, 8}));
    EXPECT_FALSE(damage.covers({10, 0, 10, 4}));
    // Off the screen there is nothing to draw.
    EXPECT_TRUE(damage.covers({-20, -20, 10, 10}));
}

}  // namespace

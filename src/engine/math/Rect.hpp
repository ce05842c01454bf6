/*
 * Answers point and overlap questions for upright rectangles, counting the edges as inside, so
 * rectangles that merely touch overlap.
 */
#pragma once

#include <algorithm>

#include "engine/math/Vec2.hpp"

namespace engine {

// An axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    [[nodiscard]] float xMax() const { return x + width; }
    [[nodiscard]] float yMax() const { return y + height; }
    [[nodiscard]] Vec2 center() const { return {x + width * 0.5F, y + height * 0.5F}; }
    // Expects a width and height of zero or more; with a negative one no point is inside.
    [[nodiscard]] bool contains(Vec2 p) const {
        return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax();
    }
    [[nodiscard]] bool overlaps(const Rect& o) const {
        return x <= o.xMax() && o.x <= xMax() && y <= o.yMax() && o.y <= yMax();
    }
    // Takes any two opposite corners: (3, 1) and (1, 4) give x 1, y 1, width 2, height 3.
    [[nodiscard]] static Rect fromCorners(Vec2 lo, Vec2 hi) {
        return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/math/Rect.hpp"
#include "engine/math/Vec2.hpp"

namespace game {

// Where a panel opens beside an object, on the screen (pixels, y down): above the object if it can,
// else below it, to its right or to its left, slid along that side (as far as it still reaches over the
// object there) to stay wholly on the screen and clear of the interface's controls. When no side has room
// where the object stands, the view moves first, as little as it can within what it may, so that one side
// has; when even that does not do, the panel takes the free place nearest to above the object, and may cover
// it.
class PanelPlacement {
  public:
    struct Room {
        // The part of the screen a panel may take.
        engine::Rect screen;
        // The interface's controls a panel keeps clear of.
        std::vector<engine::Rect> keepClear;
        // How far the view may move, in pixels: the box of the moves allowed (none: a box of no size at 0).
        engine::Rect shifts;
    };
    struct Placed {
        // Where the panel stands once the view has moved.
        engine::Rect panel;
        // How far the view moves first (the object moves with it).
        engine::Vec2 shift;
        // False when no side had room: the panel may cover the object.
        bool beside = true;
    };

    [[nodiscard]] static Placed Place(const Room& room, const engine::Rect& object, engine::Vec2 size);

    // The space between the object and the panel.
    static constexpr float kGap = 6.0F;
    // The view's moves are tried in steps of this many pixels, the fallback's places on a grid of it.
    static constexpr float kStep = 8.0F;
};

}  // namespace game

#pragma once

#include "engine/math/Vec2.hpp"

namespace game {

// Where a user-interface element sits in its parent: the anchor point (0..1 of the parent), the
// offset of its pivot from there, its size and its pivot, in canvas units (y up).
struct UiBox {
    engine::Vec2 anchor{0.5F, 0.5F};
    engine::Vec2 position{};
    engine::Vec2 size{100.0F, 100.0F};
    engine::Vec2 pivot{0.5F, 0.5F};

    static constexpr UiBox centre(engine::Vec2 position, engine::Vec2 size) {
        return {{0.5F, 0.5F}, position, size, {0.5F, 0.5F}};
    }
    static constexpr UiBox at(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
        return {anchor, position, size, anchor};
    }
};

}  // namespace game

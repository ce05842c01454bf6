#pragma once

#include "engine/math/Vec2.hpp"

namespace engine {

// What a user-interface control is told about the pointer, in screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

}  // namespace engine

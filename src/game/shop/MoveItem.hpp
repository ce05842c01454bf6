#pragma once

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/math/Vec3.hpp"

namespace game {

// A press toggle: the first press draws the object in front of everything beside it, the second puts
// it back where it started.
class MoveItem final : public engine::Component {
  public:
    int32_t pressed = 0;
    engine::Vec3 mStart{};

    void OnPress();

    void start() override;
};

}  // namespace game

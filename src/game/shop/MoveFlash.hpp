#pragma once

#include <array>

#include "engine/core/Component.hpp"

namespace game {

// A staged reveal: its first five children show one after another as its count rises, which waits
// while the farm is busy.
class MoveFlash final : public engine::Component {
  public:
    float count = 0.0F;

    static constexpr float kStep = 0.02F;
    // The count past which each of the five children shows.
    static constexpr std::array<float, 5> kShowAt{1.5F, 1.6F, 1.7F, 1.8F, 1.9F};

    void start() override { count = 0.0F; }
    void update() override;
};

}  // namespace game

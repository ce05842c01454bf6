#pragma once

#include "engine/core/Component.hpp"

namespace game {

// Rises steadily, as a coin or a word floating off what was just done.
class MoveUp final : public engine::Component {
  public:
    // World units a second.
    static constexpr float kSpeed = 2.5F;

    void update() override;
};

}  // namespace game

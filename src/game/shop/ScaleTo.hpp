#pragma once

#include "engine/core/Component.hpp"

namespace game {

// A farm object that bounces when it is touched: it swells, then settles back a little larger than
// it swelled from.
class ScaleTo final : public engine::Component {
  public:
    static constexpr float kSwell = 1.4F;
    static constexpr float kRest = 1.2F;
    static constexpr float kSeconds = 1.0F;
    static constexpr double kSettleAfter = 0.2;

    // Settles back to the resting size.
    void Delay();

    void awake() override;
    void onMouseUp() override;
};

}  // namespace game

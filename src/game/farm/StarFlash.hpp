#pragma once

#include "engine/core/Component.hpp"

namespace game {

// The star flash where a crop was cut or the truck was touched: it swells, fades and is gone.
class StarFlash final : public engine::Component {
  public:
    static constexpr double kSeconds = 0.6;
    static constexpr float kGrowth = 1.8F;

    void start() override;
};

}  // namespace game

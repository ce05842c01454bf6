#pragma once

#include "engine/core/Component.hpp"

namespace game {

// One cloud of the sky: it waits about a minute from the start of its last crossing, then drifts
// across the farm in 50 seconds and waits again, hidden, at the left edge.
class CloundManager final : public engine::Component {
  public:
    // Minutes since 1970 (UTC) at the start of the last crossing; now when the cloud is created.
    double timeSave = 0.0;
    bool isMove = false;

    static constexpr float kStartX = -41.0F;
    static constexpr float kEndX = 41.0F;
    static constexpr double kCrossingSeconds = 50.0;
    static constexpr int32_t kMinWaitMinutes = 1;
    static constexpr int32_t kMaxWaitMinutes = 9;

    void MoveClound();
    // White with the alpha, on the cloud's picture and on its first child's (its shadow).
    void ChangleAlpha(float alpha);
    [[nodiscard]] float Alpha() const;

    void awake() override;
    void start() override { isMove = false; }
    void update() override;
};

}  // namespace game

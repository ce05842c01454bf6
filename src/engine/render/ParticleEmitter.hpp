#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

// A particle effect's settings and play state; the front end draws the particles from them.
class ParticleEmitter final : public Component {
  public:
    std::string sprite;
    Color startColor = Color::white();
    float ratePerSecond = 20.0F;
    float lifetime = 1.5F;
    float speed = 1.0F;
    float size = 0.2F;
    Vec2 area{1.0F, 1.0F};
    Vec2 direction{0.0F, 1.0F};
    // How widely the particles fan out about `direction` (360: every way, a burst).
    float spreadDegrees = 30.0F;
    // World units per second squared that pull the particles down as they fly.
    float gravity = 0.0F;
    // Particles are born during the first `emitSeconds` of the play only (0: all the while it plays);
    // a single play then lasts until the last of them has died.
    float emitSeconds = 0.0F;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool playing = true;
    bool loop = true;

    void play() {
        playing = true;
        playTime_ = 0.0;
    }
    void stop() { playing = false; }
    [[nodiscard]] double playTime() const { return playTime_; }
    // How long a single (not looping) play lasts.
    [[nodiscard]] double playLength() const { return emitSeconds > 0.0F ? emitSeconds + lifetime : lifetime; }

    void update() override;

  private:
    double playTime_ = 0.0;
};

}  // namespace engine

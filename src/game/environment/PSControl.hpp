#pragma once

#include "engine/core/Component.hpp"

namespace game {

// On a particle effect: draws it on the particle layer, and fades it out and hides it on request.
class PSControl final : public engine::Component {
  public:
    static constexpr const char* kLayer = "patical";

    void ChangleAlpha() { ChangeAlpha(0.0F, 0.3F); }
    // Fades the colour of the particles from their alpha now to `toAlpha` over `time` seconds, then hides
    // the effect's object.
    void ChangeAlpha(float toAlpha, float time);
    // Shows the effect at full colour again.
    void Show();

    void start() override;
};

}  // namespace game

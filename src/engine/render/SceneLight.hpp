#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

namespace engine {

// A light of the scene. A global light sets how bright the whole world is drawn: at `fullIntensity`
// the world shows its own colours, and as the light falls to 0 it sinks to `darkColor` (black, or a
// moonlit blue). A point light brightens a circle of `range` world units around its object.
class SceneLight final : public Component {
  public:
    bool global = false;
    float intensity = 1.0F;
    float range = 3.0F;
    Color color = Color::white();
    // Global lights only: a scene whose daylight is set below 1 names it here.
    float fullIntensity = 1.0F;
    Color darkColor = Color::black();
};

}  // namespace engine

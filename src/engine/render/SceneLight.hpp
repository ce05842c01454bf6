#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"

namespace engine {

// A light of the scene. A global light sets how bright the whole world is drawn (1 is full
// daylight); a point light brightens a circle of `range` world units around its object.
class SceneLight final : public Component {
public:
    bool global = false;
    float intensity = 1.0F;
    float range = 3.0F;
    Color color = Color::white();
};

}  // namespace engine

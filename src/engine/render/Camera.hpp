#pragma once

#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vec2.hpp"

namespace engine {

class Screen;

// An orthographic view of the world: the object's position is the centre of the screen and
// `orthographicSize` is half the height of the view in world units. Screen points are pixels with
// the origin at the top left and y growing downwards; world y grows upwards.
class Camera final : public Component {
  public:
    float orthographicSize = 5.0F;
    Color background = Color::rgb(120, 180, 90);

    [[nodiscard]] Vec2 screenToWorld(Vec2 screenPoint, const Screen& screen) const;
    [[nodiscard]] Vec2 worldToScreen(Vec2 worldPoint, const Screen& screen) const;
    // World units per screen pixel.
    [[nodiscard]] float unitsPerPixel(const Screen& screen) const;

    void awake() override;
    void onDestroy() override;
};

}  // namespace engine

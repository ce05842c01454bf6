/*
 * Converts points between screen pixels and world units from the camera's position and view
 * height, and adds the camera to the engine's list in awake() and takes it out in onDestroy().
 */
#include "engine/render/Camera.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/scene/Screen.hpp"

namespace engine {

void Camera::awake() {
    engine().addCamera(*this);
}

void Camera::onDestroy() {
    engine().removeCamera(*this);
}

// With `orthographicSize` 5 and a screen 1000 pixels high, a pixel is 0.01 units, so pixel y 0
// lies 5 units above the centre.
float Camera::unitsPerPixel(const Screen& screen) const {
    return 2.0F * orthographicSize / static_cast<float>(screen.height());
}

Vec2 Camera::screenToWorld(Vec2 screenPoint, const Screen& screen) const {
    const float upp = unitsPerPixel(screen);
    const Vec2 centre = transform().position().xy();
    return {centre.x + (screenPoint.x - static_cast<float>(screen.width()) * 0.5F) * upp,
            centre.y - (screenPoint.y - static_cast<float>(screen.height()) * 0.5F) * upp};
}

Vec2 Camera::worldToScreen(Vec2 worldPoint, const Screen& screen) const {
    const float upp = unitsPerPixel(screen);
    const Vec2 centre = transform().position().xy();
    return {static_cast<float>(screen.width()) * 0.5F + (worldPoint.x - centre.x) / upp,
            static_cast<float>(screen.height()) * 0.5F - (worldPoint.y - centre.y) / upp};
}

}  // namespace engine

/*
 * Works out a canvas's size in its own units and the matrix that takes those units to screen
 * pixels. Overlay canvases scale with the screen and sit at its centre or on a followed object;
 * otherwise the canvas is placed in the world and seen through the main camera. Each canvas is
 * registered with the UI system from awake() to onDestroy().
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiEventSystem.hpp"

namespace engine {

float Canvas::scaleFactor() const {
    const Screen& s = engine().screen();
    // The smaller ratio lets the whole reference area fit; the other axis gets spare room, so an
    // overlay's root is never smaller than the reference size.
    return std::min(static_cast<float>(s.width()) / kReferenceSize.x,
                    static_cast<float>(s.height()) / kReferenceSize.y);
}

Rect Canvas::rootRect() const {
    if (mode == Mode::Overlay) {
        const Screen& s = engine().screen();
        const float f = scaleFactor();
        const float w = static_cast<float>(s.width()) / f;
        const float h = static_cast<float>(s.height()) / f;
        return {-w * 0.5F, -h * 0.5F, w, h};
    }
    const auto* own = gameObject().getComponent<RectTransform>();
    const Vec2 size = own != nullptr ? own->sizeDelta : Vec2{};
    return {-size.x * 0.5F, -size.y * 0.5F, size.x, size.y};
}

Affine2 Canvas::rootToScreen() const {
    const Screen& s = engine().screen();
    const float halfW = static_cast<float>(s.width()) * 0.5F;
    const float halfH = static_cast<float>(s.height()) * 0.5F;
    const Camera* camera = engine().mainCamera();
    if (mode == Mode::Overlay) {
        const float f = scaleFactor();
        const GameObject* by = follow.get();
        // The negative scale flips y, which points up in the canvas and down on screen.
        if (by == nullptr || camera == nullptr) return {f, 0, 0, -f, halfW, halfH};
        const Vec2 at = camera->worldToScreen(by->transform().position().xy(), s);
        return {f, 0, 0, -f, at.x, at.y};
    }
    // Without a camera the zero matrix collapses everything to a single point.
    if (camera == nullptr) return {0, 0, 0, 0, 0, 0};
    const float ppu = 1.0F / camera->unitsPerPixel(s);
    const Vec2 c = camera->transform().position().xy();
    // The offsets put the camera's position at the screen's centre: at 100 pixels per unit, 800
    // pixels wide and camera x = 2, the offset is 200 and x = 2 lands on 400.
    const Affine2 worldToScreen{ppu, 0, 0, -ppu, halfW - c.x * ppu, halfH + c.y * ppu};
    return worldToScreen * transform().localToWorld();
}

void Canvas::awake() {
    engine().ui().addCanvas(*this);
}

void Canvas::onDestroy() {
    engine().ui().removeCanvas(*this);
}

}  // namespace engine

/*
 * Works out where an element lies by climbing its ancestors: each rectangle depends on the
 * parent's, up to the canvas, which supplies the root rectangle and the step to screen pixels.
 * Nothing is cached, so a change to an anchor or transform shows in the next call, and each call
 * pays for the climb. The variants ending in In take the parent's rectangle and do no climbing.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    // Ancestors without a RectTransform are passed over, so they add neither size nor offset.
    for (GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        if (auto* r = o->getComponent<RectTransform>()) return r;
    }
    return nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject().getComponentInParent<Canvas>();
}

Vec2 RectTransform::sizeIn(const Rect& parent) const {
    // Anchors at 0.25 and 0.75 of a parent 200 wide span 100; a sizeDelta.x of -20 leaves 80.
    return {(anchorMax.x - anchorMin.x) * parent.width + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parent.height + sizeDelta.y};
}

Rect RectTransform::rectIn(const Rect& parent) const {
    const Vec2 s = sizeIn(parent);
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Affine2 RectTransform::localToParentIn(const Rect& parent) const {
    // The pivot also picks the point between the anchors: with anchors 0 and 1, pivot 0.5 and a
    // parent from -100 to 100, the pivot lands at 0 before anchoredPosition is added.
    const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    const Vec2 at{parent.x + ax * parent.width + anchoredPosition.x,
                  parent.y + ay * parent.height + anchoredPosition.y};
    const Vec3 s = transform().localScale();
    return Affine2::trs(at, transform().localRotation(), {s.x, s.y});
}

Vec2 RectTransform::size() const {
    const Rect r = rect();
    return {r.width, r.height};
}

Rect RectTransform::rect() const {
    if (const auto* own = gameObject().getComponent<Canvas>()) return own->rootRect();
    const RectTransform* parent = parentRect();
    return rectIn(parent != nullptr ? parent->rect() : Rect{});
}

Affine2 RectTransform::localToParent() const {
    if (gameObject().getComponent<Canvas>() != nullptr) return Affine2::identity();
    const RectTransform* parent = parentRect();
    return localToParentIn(parent != nullptr ? parent->rect() : Rect{});
}

Affine2 RectTransform::localToScreen() const {
    if (const auto* own = gameObject().getComponent<Canvas>()) return own->rootToScreen();
    const RectTransform* parent = parentRect();
    if (parent == nullptr) return localToParent();
    return parent->localToScreen() * localToParent();
}

Vec2 RectTransform::screenCentre() const {
    return localToScreen().apply(rect().center());
}

Rect RectTransform::screenBounds() const {
    const Affine2 m = localToScreen();
    const Rect r = rect();
    return Rect::fromCorners(m.apply({r.x, r.y}), m.apply({r.xMax(), r.yMax()}));
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    const Affine2 m = localToScreen();
    // An element scaled to zero has no inverse transform, so it contains no point.
    if (m.determinant() == 0.0F) return false;
    return rect().contains(m.inverse().apply(screen));
}

}  // namespace engine

/*
 * Enters a box or circle area in the engine's physics and answers where it lies and what it
 * touches in world space. worldBounds keeps an upright rectangle until the transform or a shape
 * field changes, so callers can rule out distant areas cheaply before asking overlaps. Circles go
 * through worldCircle, while a point is tested against a box in the box's own frame.
 */
#include "engine/physics/ContactArea.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Engine.hpp"
#include "engine/physics/Physics2D.hpp"

namespace engine {

void ContactArea::awake() {
    engine().physics().add(*this);
}

void ContactArea::onDestroy() {
    engine().physics().remove(*this);
}

bool ContactArea::participates() const {
    return isActiveAndEnabled() && !gameObject().destroyRequested();
}

ContactArea::WorldCircle ContactArea::worldCircle() const {
    const Affine2 m = transform().localToWorld();
    const Vec2 s = m.axisScale();
    // The larger axis scale keeps the circle round under uneven scaling: radius 0.5 under scale
    // (2, 3) becomes 1.5.
    return {m.apply(offset), radius * std::max(s.x, s.y)};
}

Rect ContactArea::worldBounds() const {
    const uint64_t version = transform().version();
    // The shape fields are public and change without notice, so each is compared with the copy the
    // bounds were made from; the version covers the transform. A new field that affects the bounds
    // must join both this test and Kept.
    if (!kept_.valid || kept_.version != version || kept_.shape != shape || kept_.offset != offset ||
        kept_.size != size || kept_.radius != radius) {
        kept_ = Kept{true, version, shape, offset, size, radius, computeBounds()};
    }
    return kept_.bounds;
}

Rect ContactArea::computeBounds() const {
    if (shape == Shape::Circle) {
        const WorldCircle c = worldCircle();
        return {c.centre.x - c.radius, c.centre.y - c.radius, 2 * c.radius, 2 * c.radius};
    }
    const Affine2 m = transform().localToWorld();
    const Vec2 h = size * 0.5F;
    const std::array<Vec2, 4> corners{m.apply(offset + Vec2{-h.x, -h.y}), m.apply(offset + Vec2{h.x, -h.y}),
                                      m.apply(offset + Vec2{h.x, h.y}), m.apply(offset + Vec2{-h.x, h.y})};
    // The corners may be turned, so the extremes of all four are needed: a unit box at 45 degrees
    // has bounds about 1.41 wide.
    Vec2 lo = corners[0];
    Vec2 hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::fromCorners(lo, hi);
}

bool ContactArea::containsWorldPoint(Vec2 world) const {
    if (shape == Shape::Circle) {
        const WorldCircle c = worldCircle();
        return Vec2::distance(c.centre, world) <= c.radius;
    }
    // In the area's own frame, so a turned box is tested exactly.
    const Vec2 local = transform().inverseTransformPoint(world) - offset;
    return std::abs(local.x) <= size.x * 0.5F && std::abs(local.y) <= size.y * 0.5F;
}

bool ContactArea::overlaps(const ContactArea& other) const {
    if (shape == Shape::Circle && other.shape == Shape::Circle) {
        const WorldCircle a = worldCircle();
        const WorldCircle b = other.worldCircle();
        return Vec2::distance(a.centre, b.centre) <= a.radius + b.radius;
    }
    if (shape == Shape::Circle || other.shape == Shape::Circle) {
        const ContactArea& circleArea = shape == Shape::Circle ? *this : other;
        const ContactArea& boxArea = shape == Shape::Circle ? other : *this;
        const WorldCircle c = circleArea.worldCircle();
        const Rect box = boxArea.worldBounds();
        // Clamping the centre gives the box's nearest point. For a box from 0 to 2 and a centre at
        // (3, 1) that is (2, 1), so a radius of 1 just touches; a centre inside is its own nearest
        // point, at distance 0.
        const Vec2 nearest{std::clamp(c.centre.x, box.x, box.xMax()),
                           std::clamp(c.centre.y, box.y, box.yMax())};
        return Vec2::distance(nearest, c.centre) <= c.radius;
    }
    // Two boxes are compared by their upright world bounds, turned or not.
    return worldBounds().overlaps(other.worldBounds());
}

}  // namespace engine

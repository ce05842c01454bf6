/*
 * Builds, combines, applies and inverts 2D affine maps held as six floats. The columns (a, b) and
 * (c, d) are where the x and y axes go, and (tx, ty) is where the origin goes. A product applies
 * its right-hand map first, which is why trs scales a point, then turns it, then moves it.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "engine/math/Vec2.hpp"

namespace engine {

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1.0F;
    float b = 0.0F;
    float c = 0.0F;
    float d = 1.0F;
    float tx = 0.0F;
    float ty = 0.0F;

    bool operator==(const Affine2&) const = default;

    [[nodiscard]] static Affine2 identity() { return {}; }
    [[nodiscard]] static Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    [[nodiscard]] static Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Positive angles turn x towards y: 90 degrees takes (1, 0) to about (0, 1).
    [[nodiscard]] static Affine2 rotateDegrees(float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180.0F;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation * rotation * scale, the order of a scene transform.
    [[nodiscard]] static Affine2 trs(Vec2 t, float degrees, Vec2 s) {
        return translate(t) * rotateDegrees(degrees) * scale(s);
    }

    [[nodiscard]] Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    [[nodiscard]] Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out tx and ty, as a direction has no position to move.
    [[nodiscard]] Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    [[nodiscard]] float determinant() const { return a * d - b * c; }
    [[nodiscard]] Affine2 inverse() const {
        const float det = determinant();
        // A map that flattens the plane, such as scale (0, 1), has no inverse; the all-zero map
        // stands for that.
        if (det == 0.0F) return {0, 0, 0, 0, 0, 0};
        const float ia = d / det;
        const float ib = -b / det;
        const float ic = -c / det;
        const float id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    [[nodiscard]] Vec2 translation() const { return {tx, ty}; }
    // Column lengths, so rotation does not change them and a mirrored axis still reads positive.
    [[nodiscard]] Vec2 axisScale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
};

}  // namespace engine

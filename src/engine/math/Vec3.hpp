/*
 * Provides a 3D float vector with arithmetic by component, and conversions from and to Vec2.
 */
#pragma once

#include <cmath>

#include "engine/math/Vec2.hpp"

namespace engine {

struct Vec3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue = 0.0F) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so a Vec2 does not silently become a Vec3 with a z of 0.
    constexpr explicit Vec3(Vec2 v, float zValue = 0.0F) : x(v.x), y(v.y), z(zValue) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;

    [[nodiscard]] constexpr Vec2 xy() const { return {x, y}; }
    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Depth counts: two points with the same x and y but z 0 and 3 are 3 apart. Compare xy()
    // values for the distance in the plane.
    [[nodiscard]] static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    [[nodiscard]] static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    [[nodiscard]] static constexpr Vec3 one() { return {1.0F, 1.0F, 1.0F}; }
};

}  // namespace engine

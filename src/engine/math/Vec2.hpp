/*
 * Gives a pair of floats componentwise arithmetic, exact comparison, length, distance and
 * interpolation.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0F;
    float y = 0.0F;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be zero; nothing here checks it.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    // hypot keeps the squares of large components from overflowing on the way.
    [[nodiscard]] float length() const { return std::hypot(x, y); }
    [[nodiscard]] static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t is not clamped: from 2 to 6, 0.25 gives 3 and 1.5 gives 8.
    [[nodiscard]] static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

}  // namespace engine

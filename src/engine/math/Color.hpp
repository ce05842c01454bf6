/*
 * Holds a colour as four floats, opaque white by default, and builds others from constants or
 * 8-bit channels.
 */
#pragma once

namespace engine {

// Straight (not premultiplied) RGBA, each channel 0..1.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    constexpr bool operator==(const Color&) const = default;

    [[nodiscard]] constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] static constexpr Color white() { return {1, 1, 1, 1}; }
    [[nodiscard]] static constexpr Color black() { return {0, 0, 0, 1}; }
    [[nodiscard]] static constexpr Color clear() { return {0, 0, 0, 0}; }
    // 255 becomes 1 and 51 becomes 0.2; values outside 0 to 255 are not clamped and land outside
    // 0..1.
    [[nodiscard]] static constexpr Color rgb(int r8, int g8, int b8, int a8 = 255) {
        return {static_cast<float>(r8) / 255.0F, static_cast<float>(g8) / 255.0F,
                static_cast<float>(b8) / 255.0F, static_cast<float>(a8) / 255.0F};
    }
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <limits>

// Counter arithmetic that stops at the 32-bit limits instead of wrapping.
namespace engine::sat {

[[nodiscard]] constexpr int32_t clamp(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}
[[nodiscard]] constexpr int32_t add(int32_t a, int32_t b) {
    return clamp(static_cast<int64_t>(a) + b);
}
[[nodiscard]] constexpr int32_t sub(int32_t a, int32_t b) {
    return clamp(static_cast<int64_t>(a) - b);
}
[[nodiscard]] constexpr int32_t mul(int32_t a, int32_t b) {
    return clamp(static_cast<int64_t>(a) * b);
}
// In-place forms for fields: sat::addTo(gold, reward).
constexpr void addTo(int32_t& target, int32_t amount) {
    target = add(target, amount);
}
constexpr void subFrom(int32_t& target, int32_t amount) {
    target = sub(target, amount);
}

}  // namespace engine::sat

#pragma once

#include <cstdint>

namespace frontend {

// A fixed sequence of numbers in [0, 1) from a seed, so painted scenery (grass, pebbles, blossom)
// comes out the same every time it is painted.
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : state_(seed) {}
    double next() {
        state_ = state_ * 1664525U + 1013904223U;
        return static_cast<double>(state_ >> 8) / 16777216.0;
    }
    // A number in [low, high).
    double between(double low, double high) { return low + (high - low) * next(); }

  private:
    uint32_t state_;
};

}  // namespace frontend

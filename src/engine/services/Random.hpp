#pragma once

#include <cstdint>

namespace engine {

// The one seeded random source of the game (splitmix64 seeding a xoshiro256** generator). Its
// draws are defined here, not by the standard library, so a seed gives the same run everywhere.
class Random {
  public:
    explicit Random(uint64_t seed = 0) { reseed(seed); }

    void reseed(uint64_t seed);
    [[nodiscard]] uint64_t next();
    // A whole number from min to max, both included (max < min gives min).
    [[nodiscard]] int32_t range(int32_t min, int32_t maxInclusive);
    // A number in [0, 1).
    [[nodiscard]] double value();
    // A number in [min, max).
    [[nodiscard]] float range(float min, float max);

  private:
    uint64_t s_[4]{};
};

}  // namespace engine

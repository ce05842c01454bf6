/*
 * Expands one 64-bit seed into four state words, and derives whole numbers and fractions from the
 * single stream that next() advances. The order and number of draws therefore decide every later
 * result.
 */
#include "engine/services/Random.hpp"

namespace engine {
namespace {

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

// `k` must be from 1 to 63, since a shift by 64 is undefined.
constexpr uint64_t rotl(uint64_t x, int k) {
    return (x << static_cast<unsigned>(k)) | (x >> static_cast<unsigned>(64 - k));
}

}  // namespace

void Random::reseed(uint64_t seed) {
    uint64_t x = seed;
    for (uint64_t& word : s_)
        word = splitmix(x);
}

uint64_t Random::next() {
    const uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17U;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int32_t Random::range(int32_t min, int32_t maxInclusive) {
    if (maxInclusive <= min) return min;
    // Widened to 64 bits, so even the full int32 range gives a span of 2^32 without overflow. For
    // 1 to 6 the span is 6 and the limit is UINT64_MAX - 3, a multiple of 6; draws at or above it
    // are thrown away.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - min) + 1;
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    uint64_t draw = next();
    while (draw >= limit)
        draw = next();
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

double Random::value() {
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11U) * 0x1.0p-53;
}

float Random::range(float min, float max) {
    return min + static_cast<float>(value()) * (max - min);
}

}  // namespace engine

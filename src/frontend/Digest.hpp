#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace frontend {

// A running 64-bit digest of the values a picture depends on: two frames whose step gives the same
// digest draw it alike. Screen places go in at half a pixel, finer than any rounding of the drawing
// (to whole pixels, or to the nearest), so a move that lands on the same pixels digests the same.
class Digest {
  public:
    Digest& add(uint64_t value) {
        uint64_t z = state_ ^ (value + 0x9E3779B97F4A7C15ULL + (state_ << 6) + (state_ >> 2));
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        state_ = z ^ (z >> 31);
        return *this;
    }
    Digest& add(int value) { return add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
    Digest& add(bool value) { return add(static_cast<uint64_t>(value ? 1 : 2)); }
    Digest& add(float value) { return add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }
    Digest& add(double value) { return add(std::bit_cast<uint64_t>(value)); }
    Digest& add(std::string_view text) {
        uint64_t h = 0xCBF29CE484222325ULL;
        for (const char c : text)
            h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
        return add(h ^ text.size());
    }
    // A length on the screen, to half a pixel.
    Digest& place(float pixels) {
        return add(static_cast<uint64_t>(static_cast<int64_t>(std::floor(pixels * 2.0F))));
    }

    [[nodiscard]] uint64_t value() const { return state_; }

  private:
    uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

}  // namespace frontend

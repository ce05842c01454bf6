#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/time/DateTime.hpp"

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace game {

// Reads the values of the save in their encodings. A value that is missing, or that cannot be read
// as what it should be (a flag that is neither "True" nor "False", a time that does not parse or lies
// past the year 9999, a number stored as a text, a number outside the range its field can take),
// gives nothing, so the record that needs it is skipped.
class StoreReader {
  public:
    explicit StoreReader(const engine::KeyValueStore& store) : store_(store) {}

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] std::optional<int32_t> Int(std::string_view key) const;
    // The number when it lies within [min, max].
    [[nodiscard]] std::optional<int32_t> Int(std::string_view key, int32_t min, int32_t max) const;
    [[nodiscard]] std::optional<float> Float(std::string_view key) const;
    [[nodiscard]] std::optional<bool> Flag(std::string_view key) const;
    [[nodiscard]] std::optional<engine::DateTime> Time(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> Text(std::string_view key) const;

    // Sets the target when the key reads; returns whether it did.
    bool Read(std::string_view key, int32_t& target) const;
    bool Read(std::string_view key, bool& target) const;
    // A count (gold, rubies, a store's counter): a number that is never negative.
    bool ReadCount(std::string_view key, int32_t& target) const;

  private:
    const engine::KeyValueStore& store_;
};

}  // namespace game

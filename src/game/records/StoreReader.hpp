#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/time/DateTime.hpp"
#include "game/catalogue/ItemId.hpp"

namespace engine {
class KeyValueStore;
class Log;
}  // namespace engine

namespace game {

// Reads the values of the save in their encodings. A value that is missing, or that cannot be read
// as what it should be (a flag that is neither "True" nor "False", a time that does not parse or lies
// past the year 9999, a number stored as a text, a number outside the range its field can take, a
// text that is not UTF-8), gives nothing, so the record that needs it is skipped. A text that is not
// UTF-8 is told to the log, when there is one.
class StoreReader {
  public:
    explicit StoreReader(const engine::KeyValueStore& store, engine::Log* log = nullptr)
        : store_(store), log_(log) {}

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
    // An item by its catalogue name, none for the empty text; a name that names no item does not read,
    // and is told to the log.
    bool ReadItem(std::string_view key, std::optional<ItemId>& target) const;

  private:
    const engine::KeyValueStore& store_;
    engine::Log* log_;
};

}  // namespace game

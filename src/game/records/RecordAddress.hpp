#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/records/SaveKeys.hpp"

namespace game {

// Where a record's keys stand: its prefix and its child's index, and for an animal its slot in the
// pen ("Machines3numberstart", "Animal21enumstate"); a machine's per-place keys take the place after
// the index ("Machines30processFodd"). A record of the farm's own (its progress, the truck) has no
// index: its keys are its fields' suffixes ("Level").
struct RecordAddress {
    std::string_view prefix;
    std::optional<size_t> index;
    std::optional<size_t> slot;

    [[nodiscard]] std::string Key(std::string_view suffix) const {
        if (!index) return std::string(prefix) + std::string(suffix);
        return slot ? SaveKeys::SlotKey(prefix, *index, *slot, suffix)
                    : SaveKeys::Key(prefix, *index, suffix);
    }
    [[nodiscard]] std::string PlaceKey(size_t place, std::string_view suffix) const {
        return SaveKeys::SlotKey(prefix, index.value_or(0), place, suffix);
    }
};

}  // namespace game

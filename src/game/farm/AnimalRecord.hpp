#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "game/farm/Animals.hpp"
#include "game/records/RecordField.hpp"
#include "game/records/RecordTable.hpp"

namespace game {

// A shown animal's save record, under its pen's index and its slot ("Animal" + pen + slot + suffix).
// The dump shows the state the animal is in, not the saved word.
struct AnimalRecord {
    using Field = RecordField<Animals>;

    [[nodiscard]] static bool IsState(std::string_view text) { return Animals::StateOf(text).has_value(); }

    // In the order of the animal's XML record.
    // clang-format off
    static constexpr std::array<Field, 3> kFields{{
        {"enumstate", Encoding::Text, &Animals::stateEnum, "enumstate", "",          std::numeric_limits<int32_t>::min(),
         std::numeric_limits<int32_t>::max(), SaveVersion::kUnversioned, &IsState},
        {"timestart", Encoding::Time, &Animals::timeStart, "timestart", "timeStart"},
        {"totaltime", Encoding::Int,  &Animals::totalTime, "totaltime", "totalTime", 0},
    }};
    // clang-format on
};

static_assert(RecordTable::Consistent(AnimalRecord::kFields));

}  // namespace game

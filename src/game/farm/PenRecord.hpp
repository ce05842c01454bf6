#pragma once

#include <array>

#include "game/farm/Barns.hpp"
#include "game/records/RecordField.hpp"
#include "game/records/RecordTable.hpp"

namespace game {

// A pen's own part of its save record; each shown animal of it has a record of its own (AnimalRecord).
struct PenRecord {
    using Field = RecordField<Barns>;

    // clang-format off
    static constexpr std::array<Field, 1> kFields{{
        {"state", Encoding::Flag, &Barns::isState, "state", "isState"},
    }};
    // clang-format on
};

static_assert(RecordTable::Consistent(PenRecord::kFields));

}  // namespace game

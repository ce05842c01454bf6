#pragma once

#include <array>

#include "game/farm/Dat.hpp"
#include "game/records/RecordField.hpp"
#include "game/records/RecordTable.hpp"

namespace game {

// A plot's own part of its save record. Its crop is the plot's shown child, and the crop's start is the
// crop's: both are saved and restored by the plot itself, and the dump shows them from the crop.
struct PlotRecord {
    using Field = RecordField<Dat>;

    static constexpr Field kCrop{"namechild", Encoding::Text, {}, "namechild", ""};
    static constexpr Field kCropStart{"timestart", Encoding::Time, {}, "timestart", ""};
    // In the order of the plot's XML record.
    // clang-format off
    static constexpr std::array<Field, 4> kFields{{
        {"state",      Encoding::Flag, &Dat::state,      "state",     "state"},
        {"stateplant", Encoding::Flag, &Dat::statePlant, "statetree", "statePlant"},
        kCrop,
        kCropStart,
    }};
    // clang-format on
};

static_assert(RecordTable::Consistent(PlotRecord::kFields));

}  // namespace game

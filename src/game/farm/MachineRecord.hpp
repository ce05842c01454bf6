#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "game/farm/Machines.hpp"
#include "game/records/RecordField.hpp"
#include "game/records/RecordTable.hpp"

namespace game {

// A machine's own part of its save record: its queue and what it made.
struct MachineRecord {
    using Field = RecordField<Machines, Machines::kPlaces>;
    static constexpr int32_t kLastPlace = static_cast<int32_t>(Machines::kPlaces) - 1;
    static constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

    // In the order of the machine's XML record. A machine's "state" element says whether it stands on
    // the farm (the pool's), "sanimation" whether it is producing.
    // clang-format off
    static constexpr std::array<Field, 8> kFields{{
        {"numberstart",  Encoding::Int,  &Machines::numberOStart,  "numberstart",        "numberOStart",  1, Machines::kMaxSlots},
        {"state",        Encoding::Flag, &Machines::isState,       "sanimation",         "isState"},
        {"timestart",    Encoding::Time, &Machines::timeStart,     "timestart",          "timeStart"},
        {"process",      Encoding::Int,  &Machines::prossed,       "process",            "prossed",      -1, kLastPlace},
        {"count",        Encoding::Int,  &Machines::count,         "count",              "count",        -1, kLastPlace},
        {"processFodd",  Encoding::Text, &Machines::processFodd,   "foodname/nfood",     "processFodd"},
        {"completeFood", Encoding::Text, &Machines::completedFood, "foodcomplete/ctime", "completedFood"},
        {"timeFood",     Encoding::Int,  &Machines::timeFood,      "timemake/mtime",     "timeFood",      0, kMost},
    }};
    // clang-format on
};

static_assert(RecordTable::Consistent(MachineRecord::kFields));

}  // namespace game

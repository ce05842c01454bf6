#pragma once

#include <array>
#include <limits>

#include "game/orders/Car.hpp"
#include "game/orders/TruckLoad.hpp"
#include "game/records/RecordField.hpp"
#include "game/records/RecordTable.hpp"

namespace game {

// The delivery truck in the save: whether it is away, the payment it brings back and the goods the
// payment is for. The XML documents carry it among their keys.
struct TruckRecord {
    using Field = RecordField<Car>;
    static constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    static constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

    // clang-format off
    static constexpr std::array<Field, 4> kFields{{
        {"Carstate",     Encoding::Flag, &Car::state,      "", "state"},
        {"Cargold",      Encoding::Int,  &Car::goldVend,   "", "goldVend",   0},
        {"Carexperiece", Encoding::Int,  &Car::experience, "", "experience", 0},
        {"Carload",      Encoding::Text, &Car::load,       "", "load", kLeast, kMost, 3, &TruckLoad::Reads},
    }};
    // clang-format on
};

static_assert(RecordTable::Consistent(TruckRecord::kFields));

}  // namespace game

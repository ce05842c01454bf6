#pragma once

#include <array>

#include "game/orders/Car.hpp"
#include "game/records/RecordField.hpp"
#include "game/records/RecordTable.hpp"

namespace game {

// The delivery truck in the save: whether it is away, and the payment it brings back. The XML
// documents carry it among their keys.
struct TruckRecord {
    using Field = RecordField<Car>;

    // clang-format off
    static constexpr std::array<Field, 3> kFields{{
        {"Carstate",     Encoding::Flag, &Car::state,      "", "state"},
        {"Cargold",      Encoding::Int,  &Car::goldVend,   "", "goldVend",   0},
        {"Carexperiece", Encoding::Int,  &Car::experience, "", "experience", 0},
    }};
    // clang-format on
};

static_assert(RecordTable::Consistent(TruckRecord::kFields));

}  // namespace game

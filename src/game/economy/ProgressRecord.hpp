#pragma once

#include <array>

#include "game/economy/GameManager.hpp"
#include "game/records/RecordField.hpp"
#include "game/records/RecordTable.hpp"

namespace game {

// The player's progress in the save, one key a field. A level the experience table does not reach
// refuses the whole farm before anything is read (Load), and a negative stock of fireworks reads as none;
// the fireworks have no element of their own in the XML documents and are carried among their keys.
struct ProgressRecord {
    using Field = RecordField<GameManager>;

    // In the order of the data document.
    // clang-format off
    static constexpr std::array<Field, 6> kFields{{
        {"Level",        Encoding::Int, &GameManager::level,          "level",        "level"},
        {"Gold",         Encoding::Int, &GameManager::gold,           "gold",         "gold",           0},
        {"Ruby",         Encoding::Int, &GameManager::ruby,           "rubu",         "ruby",           0},
        {"Experiecce",   Encoding::Int, &GameManager::experience,     "experiece",    "experience",     0},
        {"Hasexperiece", Encoding::Int, &GameManager::hasExperienced, "hasexperiece", "hasExperienced", 0},
        {"countPhaoHoa", Encoding::Int, &GameManager::countPhaoHoa,   "",             "countPhaoHoa"},
    }};
    // clang-format on
};

static_assert(RecordTable::Consistent(ProgressRecord::kFields));

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "game/economy/JournalEntry.hpp"

namespace game {

// The farm book's line as it is kept: one field a column of the journal's table in the save file,
// and the same name for its element in the journal's XML document, its column in the CSV export and
// its key in the state dump.
struct JournalRecord {
    struct Field {
        std::string_view name;
        std::variant<std::string JournalEntry::*, int32_t JournalEntry::*> member;
    };

    // clang-format off
    static constexpr std::array<Field, 6> kFields{{
        {"time",       &JournalEntry::time},
        {"kind",       &JournalEntry::kind},
        {"item",       &JournalEntry::item},
        {"count",      &JournalEntry::count},
        {"gold",       &JournalEntry::gold},
        {"experience", &JournalEntry::experience},
    }};
    // clang-format on

    [[nodiscard]] static constexpr bool IsNumber(const Field& f) { return f.member.index() == 1; }
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// One line of the farm book: what happened, when, and the gold and experience it brought (a purchase's
// gold is what it cost, below 0). A day older than the book keeps in full is folded into one line a
// kind and item: its total, whose time is the day alone.
struct JournalEntry {
    // "YYYY-MM-DD HH:MM:SS", local; a day's total: "YYYY-MM-DD".
    std::string time;
    // A kind of JournalKinds ("sale", "harvest", ...).
    std::string kind;
    // What was sold, harvested, made or bought ("Wheat", "Bread", "CowPen"); for a level, nothing; for
    // a reward, where the gold came from ("FreeCoins", "Truck").
    std::string item;
    // How many; for a level, the level reached (a day's total: the highest).
    int32_t count = 0;
    int32_t gold = 0;
    int32_t experience = 0;

    static constexpr size_t kDayLength = 10;

    [[nodiscard]] bool DayTotal() const { return time.size() == kDayLength; }
    [[nodiscard]] std::string_view Day() const { return std::string_view(time).substr(0, kDayLength); }
    bool operator==(const JournalEntry&) const = default;
};

}  // namespace game

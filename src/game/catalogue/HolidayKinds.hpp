#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/catalogue/DisplayText.hpp"
#include "game/catalogue/KindTable.hpp"

namespace game {

// A holiday of the farm: its day of the year, the notice it shows on every farm start that day, the
// greeting it shows once, and the "day-month" key of its flag in the settings store.
struct HolidayKind {
    std::string_view name;
    int day;
    int month;
    std::string_view key;
    DisplayText notice;
    DisplayText greeting;
};

class HolidayKinds {
  public:
    // clang-format off
    static constexpr std::array<HolidayKind, 5> kAll{{
        {"New Year", 1, 1, "1-1", {"holiday_new_year_ask", "Today is New Year, do you want to fireworks welcome?"}, {"happy_new_year", "Happy New Year!"}},
        {"Valentine's Day", 14, 2, "14-2",
         {"holiday_valentine_ask", "Today is the valentine, wish you a happy Valentine's Day, fireworks to congratulations!"},
         {"happy_valentine", "Happy Valentine Day!"}},
        {"Women's Day", 8, 3, "8-3",
         {"holiday_women_day_ask", "Today is the International Women's Day, The reason is that we do not shoot flowers greeting to wish the "
         "best wishes to the most dear women!"},
         {"happy_women_day", "Happy Women Day!"}},
        {"Labour Day", 1, 5, "1-5", {"holiday_labour_day_ask", "Fireworks to celebrate International Labor Day!"}, {"happy_labour_day", "Happy International Labour Day!"}},
        {"Christmas", 25, 12, "25-12", {"holiday_christmas_ask", "Christmas is coming, fireworks for any warmer holidays!"}, {"merry_christmas", "Merry Christmas!"}},
    }};
    // clang-format on

    static constexpr DisplayText kWelcome{"welcome", "Welcome to the Brindlecroft!"};

    [[nodiscard]] static constexpr std::span<const HolidayKind> All() { return kAll; }
    // The first holiday on that day of the year, or nullptr.
    [[nodiscard]] static constexpr const HolidayKind* On(int day, int month) {
        for (const HolidayKind& h : kAll) {
            if (h.day == day && h.month == month) return &h;
        }
        return nullptr;
    }
};

static_assert(KindTable::Unique(HolidayKinds::All(), &HolidayKind::key));

}  // namespace game

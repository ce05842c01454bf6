#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time to the second, without a time zone. The game stores local times as text
// ("YYYY-MM-DD HH:MM:SS") and takes differences between the calendar times as written, so arithmetic
// here is plain proleptic-Gregorian arithmetic with no daylight-saving jumps.
class DateTime {
  public:
    constexpr DateTime() = default;

    [[nodiscard]] static std::optional<DateTime> fromCivil(int year, int month, int day, int hour = 0,
                                                           int minute = 0, int second = 0);
    // Parses "YYYY-MM-DD HH:MM:SS" (also accepts a 'T' between date and time); nullopt when malformed
    // or out of range.
    [[nodiscard]] static std::optional<DateTime> parse(std::string_view text);
    [[nodiscard]] static constexpr DateTime fromSecondsSinceEpoch(int64_t seconds) {
        return DateTime(seconds);
    }

    [[nodiscard]] std::string toText() const;
    [[nodiscard]] constexpr int64_t secondsSinceEpoch() const { return seconds_; }

    [[nodiscard]] int year() const;
    [[nodiscard]] int month() const;
    [[nodiscard]] int day() const;
    [[nodiscard]] int hour() const;
    [[nodiscard]] int minute() const;
    [[nodiscard]] int second() const;
    // 0 = Sunday ... 6 = Saturday.
    [[nodiscard]] int dayOfWeek() const;

    [[nodiscard]] constexpr DateTime addSeconds(int64_t s) const { return DateTime(seconds_ + s); }
    [[nodiscard]] constexpr DateTime addDays(int64_t d) const { return DateTime(seconds_ + d * 86400); }

    // Whole seconds from `from` to `to` (negative when `to` is earlier).
    [[nodiscard]] static constexpr int64_t secondsBetween(DateTime from, DateTime to) {
        return to.seconds_ - from.seconds_;
    }

    constexpr auto operator<=>(const DateTime&) const = default;

  private:
    constexpr explicit DateTime(int64_t seconds) : seconds_(seconds) {}

    struct Civil {
        int year;
        int month;
        int day;
    };
    [[nodiscard]] Civil civil() const;

    int64_t seconds_ = 0;
};

}  // namespace engine

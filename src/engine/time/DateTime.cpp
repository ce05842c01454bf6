/*
 * Turns calendar dates into one signed count of seconds since 1970 and back, so comparing and
 * adding are plain integer work. Text goes through parse and fromCivil, which refuse bad fields,
 * to the count; the getters and toText work the fields out again from it on each call. Divisions
 * round down throughout, so times before 1970 come out right too.
 */
#include "engine/time/DateTime.hpp"

#include <array>
#include <charconv>
#include <cstdio>

namespace engine {
namespace {

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
constexpr int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its very end; January and
    // February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // An era is 400 years, or 146097 days. Integer division cuts toward zero, so 399 is taken off
    // first for negative years: -1 gives era -1, not 0.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the days from 0000-03-01 to 1970-01-01. For 1970-01-01, era is 4 and doe 135080:
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

constexpr bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

constexpr int daysInMonth(int y, int m) {
    constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[static_cast<size_t>(m - 1)];
}

constexpr int64_t floorDiv(int64_t a, int64_t b) {
    // Rounds down where plain division cuts toward zero: floorDiv(-1, 86400) is -1, so the second
    // before 1970 falls in the day before it.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

bool parseField(std::string_view text, size_t pos, size_t len, int& out) {
    if (pos + len > text.size()) return false;
    const char* first = text.data() + pos;
    const char* last = first + len;
    for (const char* p = first; p != last; ++p) {
        // from_chars alone would take a minus sign, or stop early at a stray character and still
        // succeed.
        if (*p < '0' || *p > '9') return false;
    }
    return std::from_chars(first, last, out).ec == std::errc{};
}

}  // namespace

std::optional<DateTime> DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second) {
    // The month has to be checked before daysInMonth uses it as an index.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * 86400 + hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    // Leading and trailing blanks are tolerated; the body must be exactly 19 characters.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.size() != 19) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    int y = 0;
    int mo = 0;
    int d = 0;
    int h = 0;
    int mi = 0;
    int s = 0;
    if (!parseField(text, 0, 4, y) || !parseField(text, 5, 2, mo) || !parseField(text, 8, 2, d) ||
        !parseField(text, 11, 2, h) || !parseField(text, 14, 2, mi) || !parseField(text, 17, 2, s)) {
        return std::nullopt;
    }
    return fromCivil(y, mo, d, h, mi, s);
}

// Undoes daysFromCivil step by step. Day 0 gives z = 719468, era 4, doe 135080, yoe 369, doy 306
// and mp 10, which is January 1 of 1969 + 1 = 1970.
DateTime::Civil DateTime::civil() const {
    const int64_t z = floorDiv(seconds_, 86400) + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the count before dividing by 365, so the last day of a leap year
    // isn't pushed into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

int DateTime::year() const {
    return civil().year;
}
int DateTime::month() const {
    return civil().month;
}
int DateTime::day() const {
    return civil().day;
}
int DateTime::hour() const {
    return static_cast<int>(seconds_ - floorDiv(seconds_, 86400) * 86400) / 3600;
}
int DateTime::minute() const {
    return static_cast<int>((seconds_ - floorDiv(seconds_, 3600) * 3600) / 60);
}
int DateTime::second() const {
    return static_cast<int>(seconds_ - floorDiv(seconds_, 60) * 60);
}

// The remainder is negative before 1970, so 7 is added first: day -1 gives (-1 + 7 + 4) % 7 = 3, a
// Wednesday.
int DateTime::dayOfWeek() const {
    const int64_t days = floorDiv(seconds_, 86400);
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

std::string DateTime::toText() const {
    const Civil c = civil();
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day,
                  hour(), minute(), second());
    return buffer.data();
}

}  // namespace engine

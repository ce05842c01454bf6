/*
 * Converts the system time to civil time at most once per second for each of local and UTC; both
 * share one mutex.
 */
#include "engine/time/RealClock.hpp"

namespace engine {
namespace {

DateTime fromTm(const std::tm& tm) {
    // Seconds past 59, as on a leap second, are clamped; a date fromCivil refuses becomes the
    // default DateTime.
    return DateTime::fromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               tm.tm_sec > 59 ? 59 : tm.tm_sec)
        .value_or(DateTime{});
}

}  // namespace

DateTime RealClock::convert(Kept& kept, std::tm* (*toCivil)(const std::time_t*, std::tm*)) const {
    const std::time_t now = std::time(nullptr);
    const std::scoped_lock lock(mutex_);
    if (now != kept.at) {
        std::tm tm{};
        toCivil(&now, &tm);
        kept = {now, fromTm(tm)};
    }
    return kept.value;
}

DateTime RealClock::nowLocal() const {
    return convert(local_, localtime_r);
}

DateTime RealClock::nowUtc() const {
    return convert(utc_, gmtime_r);
}

}  // namespace engine

#include "engine/time/RealClock.hpp"

#include <ctime>

namespace engine {
namespace {

DateTime fromTm(const std::tm& tm) {
    return DateTime::fromCivil(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               tm.tm_sec > 59 ? 59 : tm.tm_sec)
        .value_or(DateTime{});
}

}  // namespace

DateTime RealClock::nowLocal() const {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return fromTm(tm);
}

DateTime RealClock::nowUtc() const {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    return fromTm(tm);
}

}  // namespace engine

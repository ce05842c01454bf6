/*
 * Follows a script's clock in whole seconds since the epoch and tells when it leaves the years 1
 * to 9999; with no start, now_ stays empty and moves do nothing.
 */
#include "engine/inspect/ScriptClock.hpp"

namespace engine {
namespace {

int64_t first() {
    static const int64_t seconds = DateTime::fromCivil(1, 1, 1)->secondsSinceEpoch();
    return seconds;
}

int64_t last() {
    static const int64_t seconds = DateTime::fromCivil(9999, 12, 31, 23, 59, 59)->secondsSinceEpoch();
    return seconds;
}

}  // namespace

ScriptClock::ScriptClock(std::optional<DateTime> start) {
    if (start) now_ = start->secondsSinceEpoch();
}

bool ScriptClock::shift(int64_t seconds) {
    if (!now_) return true;
    // Compared before adding, so no shift can overflow.
    if (seconds > last() - *now_ || seconds < first() - *now_) return false;
    *now_ += seconds;
    return true;
}

void ScriptClock::set(DateTime at) {
    if (now_) now_ = at.secondsSinceEpoch();
}

// Unlike shift, this has no range check: the clock may go past the last second, which passed()
// then reports.
void ScriptClock::run(int64_t seconds) {
    if (now_) *now_ += seconds;
}

bool ScriptClock::passed() const {
    return now_ && *now_ > last();
}

}  // namespace engine

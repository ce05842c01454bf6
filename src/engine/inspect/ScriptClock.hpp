#pragma once

#include <cstdint>
#include <optional>

#include "engine/time/DateTime.hpp"

namespace engine {

// The wall clock as a script will move it, followed while the script is checked, so that no script
// runs that would take the clock past the year 9999 or before the year 1. Without a start it follows
// nothing and holds every move.
class ScriptClock {
  public:
    explicit ScriptClock(std::optional<DateTime> start);

    // Moves it as `clock +DURATION` does; false, and it stays, when that would leave the years 1 to 9999.
    [[nodiscard]] bool shift(int64_t seconds);
    void set(DateTime at);
    // Frames that run this many seconds of game time move it on.
    void run(int64_t seconds);
    // It has run past the year 9999.
    [[nodiscard]] bool passed() const;

  private:
    std::optional<int64_t> now_;
};

}  // namespace engine

#pragma once

#include "engine/time/DateTime.hpp"

namespace engine {

// The wall clock. Game code asks it for the date and time instead of reading the system time, so tests
// and play scripts can move it by hand.
class Clock {
  public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    [[nodiscard]] virtual DateTime nowLocal() const = 0;
    [[nodiscard]] virtual DateTime nowUtc() const = 0;
    // Called once a frame with the frame's duration; a hand-moved clock advances by it.
    virtual void advance(double /*seconds*/) {}
};

}  // namespace engine

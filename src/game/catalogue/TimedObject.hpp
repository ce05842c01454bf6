#pragma once

#include <cstdint>

namespace game {

// A farm object with a running wall-clock timer that the action panel's finish-now button can end at
// once for rubies: a crop, a machine's product, a fruit tree or an eating animal. Each says its own
// price (its kind table's finish price) and whether its timer still runs.
class TimedObject {
  public:
    TimedObject() = default;
    TimedObject(const TimedObject&) = delete;
    TimedObject& operator=(const TimedObject&) = delete;
    virtual ~TimedObject() = default;

    [[nodiscard]] virtual int32_t FinishPrice() const = 0;
    // False once the timer has run out (or never ran): finishing it then costs nothing and does nothing.
    [[nodiscard]] virtual bool IsRunning() const = 0;
    // Ends the timer now.
    virtual void Finished() = 0;
};

}  // namespace game

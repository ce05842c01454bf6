#pragma once

#include <ctime>
#include <mutex>

#include "engine/time/Clock.hpp"

namespace engine {

// The device's clock, in its local time zone. Every timed object asks it every frame, so the civil
// time of the current second is kept and converted again only when the second changes.
class RealClock final : public Clock {
  public:
    [[nodiscard]] DateTime nowLocal() const override;
    [[nodiscard]] DateTime nowUtc() const override;

  private:
    struct Kept {
        std::time_t at = -1;
        DateTime value;
    };
    [[nodiscard]] DateTime convert(Kept& kept, std::tm* (*toCivil)(const std::time_t*, std::tm*)) const;

    mutable std::mutex mutex_;
    mutable Kept local_;
    mutable Kept utc_;
};

}  // namespace engine

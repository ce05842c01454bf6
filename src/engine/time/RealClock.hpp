#pragma once

#include "engine/time/Clock.hpp"

namespace engine {

// The device's clock, in its local time zone.
class RealClock final : public Clock {
public:
    [[nodiscard]] DateTime nowLocal() const override;
    [[nodiscard]] DateTime nowUtc() const override;
};

}  // namespace engine

#include "engine/time/ManualClock.hpp"

#include <cmath>

namespace engine {

void ManualClock::advance(double seconds) {
    fraction_ += seconds;
    // A small tolerance absorbs the rounding of repeated 1/60 steps.
    const double whole = std::floor(fraction_ + 1e-9);
    if (whole != 0.0) {
        now_ = now_.addSeconds(static_cast<int64_t>(whole));
        fraction_ -= whole;
        if (fraction_ < 0.0) fraction_ = 0.0;
    }
}

}  // namespace engine

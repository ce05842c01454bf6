/*
 * Hides the piece once its stay, counted in UTC minutes from Made(), is over; a piece never
 * stamped keeps 0 and is hidden by its first update().
 */
#include "game/farm/GocCay.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/time/Clock.hpp"

namespace game {

double GocCay::MinutesNow() const {
    return static_cast<double>(engine().clock().nowUtc().secondsSinceEpoch()) / 60.0;
}

void GocCay::Made() {
    timeSave = MinutesNow();
    wake();
}

void GocCay::update() {
    if (MinutesNow() - timeSave >= kStayMinutes) gameObject().setActive(false);
}

}  // namespace game

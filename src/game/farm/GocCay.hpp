#pragma once

#include "engine/core/Component.hpp"

namespace game {

// The leftover piece of a cleared obstacle (a stump, a hole): it stays on the farm for five minutes of
// wall-clock time from when it was made and is then hidden. It is never saved.
class GocCay final : public engine::Component {
  public:
    static constexpr double kStayMinutes = 5.0;

    // Its stay ends with a second of the clock.
    GocCay() { setUpdateRate(engine::UpdateRate::EachSecond); }

    // Minutes from 1970-01-01 00:00:00 UTC to when the piece was made.
    double timeSave = 0.0;

    // The piece is made now.
    void Made();
    [[nodiscard]] double MinutesNow() const;

    void update() override;
};

}  // namespace game

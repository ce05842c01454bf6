#pragma once

#include <cstddef>

namespace frontend {

// When the window may present its next frame, so it never presents faster than the display shows.
//
// A renderer's vsync flag is not taken on its word: SDL's software renderer claims vsync it does not
// have, and some drivers ignore the swap interval. A renderer that claims vsync is watched over its
// first presents (each waits half a period, so an honest vsync still lands on every refresh); it is
// trusted only while its presents come a whole period apart on average. Otherwise every present waits
// for its slot, a period after the one before: presents start at most once a period. Times are in seconds on
// one steady clock.
class FramePacer {
  public:
    // How many presents in a row decide whether the vsync is real.
    static constexpr size_t kWatched = 30;

    FramePacer(bool vsyncClaimed, double refreshHz);

    // The display's refresh rate; 0 (unknown) counts as 60.
    void setRefreshRate(double hz);
    [[nodiscard]] double period() const { return period_; }

    // Takes the next present's slot, a period (half of one while a vsync is watched) after the one
    // before, or now if that has passed; returns how long to wait at `now` until it.
    [[nodiscard]] double takeSlot(double now);
    // A frame was presented; `now` is when the present returned.
    void presented(double now);
    // How long to wait at `now` at the end of a loop turn that began at `turnStart` and presented
    // nothing (an unchanged or hidden frame), so the loop still runs at the display's rate.
    [[nodiscard]] double waitAfterTurn(double turnStart, double now) const;

    [[nodiscard]] bool trustsVsync() const { return state_ == State::Trusted; }
    [[nodiscard]] bool watching() const { return state_ == State::Watching; }

  private:
    enum class State { Watching, Trusted, Paced };

    void judge();

    State state_;
    double period_ = 1.0 / 60.0;
    double lastSlot_ = -1.0;
    double lastPresent_ = -1.0;
    // Intervals between presents in a row: their count and sum since the last judgement.
    size_t intervals_ = 0;
    double intervalSum_ = 0.0;
};

}  // namespace frontend

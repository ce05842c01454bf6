#pragma once

#include <cstddef>

namespace frontend {

// When the window may present its next frame, so it never presents faster than the display shows.
//
// A renderer's vsync flag is not taken on its word: SDL's software renderer claims vsync it does not
// have, and some drivers ignore the swap interval. A renderer that claims vsync is watched over its
// first presents (each waits half a period, so an honest vsync still lands on every refresh); it is
// trusted only while its presents come a whole period apart on average. Otherwise every present waits
// until a period has passed since the one before started: no two presents start closer than that. Times are
// in seconds on one steady clock.
class FramePacer {
  public:
    // How many presents in a row decide whether the vsync is real.
    static constexpr size_t kWatched = 30;

    FramePacer(bool vsyncClaimed, double refreshHz);

    // The display's refresh rate; 0 (unknown) counts as 60.
    void setRefreshRate(double hz);
    [[nodiscard]] double period() const { return period_; }

    // How long to wait at `now` before the next present may start: a period (half of one while a
    // vsync is watched) after the last one started.
    [[nodiscard]] double waitBeforePresent(double now) const;
    // A present starts at `now` (after its wait), and returns at `returned`.
    void presentStarts(double now) { lastStart_ = now; }
    void presented(double returned);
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
    double lastStart_ = -1.0;
    double lastPresent_ = -1.0;
    // Intervals between presents in a row: their count and sum since the last judgement.
    size_t intervals_ = 0;
    double intervalSum_ = 0.0;
};

}  // namespace frontend

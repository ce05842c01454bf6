#pragma once

#include <cstdint>

namespace engine {

// Game time: the current frame's number and duration, and the seconds since the engine started.
class FrameTime {
  public:
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] float deltaTime() const { return static_cast<float>(delta_); }
    [[nodiscard]] double deltaSeconds() const { return delta_; }
    [[nodiscard]] uint64_t frame() const { return frame_; }

    void advance(double seconds) {
        delta_ = seconds;
        time_ += seconds;
        ++frame_;
    }

    // Comparisons of scheduled times against the frame time allow for the rounding of summed steps.
    static constexpr double kEpsilon = 1e-6;
    [[nodiscard]] bool reached(double due) const { return time_ + kEpsilon >= due; }

  private:
    double time_ = 0.0;
    double delta_ = 0.0;
    uint64_t frame_ = 0;
};

}  // namespace engine

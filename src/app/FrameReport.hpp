#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace app {

// For the benchmarks: a file that says how the window has drawn so far, so a measurement reads it
// before and after a stretch of a scene and takes the difference. It is written again (whole, by
// renaming a new copy over it) once a second of the loop's time:
//
//   at 5123.250         when it was written, in seconds on the loop's steady clock
//   turns 3600          loop turns
//   presents 3412       turns that presented a frame
//   work_ms 10234.5     the work of those turns (the game's frame, drawing and presenting, not the
//                       wait for the display)
//   late 2              presenting turns whose work took longer than one display period
//   pictures_bytes 18874368  what the front end keeps now: pictures, texts and copies of the screen
//   texts_bytes 1048576
//   screen_copies_bytes 7372800
//
class FrameReport {
  public:
    // What the front end keeps, in bytes.
    struct Kept {
        size_t pictures = 0;
        size_t texts = 0;
        size_t screenCopies = 0;
    };

    static constexpr double kEverySeconds = 1.0;

    explicit FrameReport(std::filesystem::path file) : file_(std::move(file)) {}

    // A loop turn ended at `now`: it worked `workSeconds` and presented or not; `period` is the
    // display's. The file is written when a second has passed since it last was.
    void turn(double now, double workSeconds, bool presented, double period, const Kept& kept);

    [[nodiscard]] std::string describe(double now, const Kept& kept) const;

  private:
    std::filesystem::path file_;
    size_t turns_ = 0;
    size_t presents_ = 0;
    size_t late_ = 0;
    double workSeconds_ = 0.0;
    double writtenAt_ = -kEverySeconds;
};

}  // namespace app

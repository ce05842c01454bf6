#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// For the window tests: a file that says where the visible controls are on the screen, so a test
// taps the game's own buttons wherever the builders put them instead of copying pixel positions.
// It is written again (whole, by renaming a new copy over it) whenever what it says changes:
//
//   scene Tillhaven
//   screen 1280 720
//   camera X Y PIXELS_PER_UNIT        (the farm view: world point (x, y) is at
//                                      (W/2 + (x - X) * P, H/2 - (y - Y) * P); absent without one)
//   ui:Canvas/PopupShop/Page/CowPen 412 630 1 112 150
//
// A control (anything on a canvas that takes the pointer: buttons, toggles, the shop's cards) has a
// line with its path from its canvas, the screen point that a play script's `ui:` target of it
// resolves to, 1 when it takes presses (0 for a button that shows but is not interactable), and its
// width and height on the screen (which change while a popup scales in).
class TargetReport {
  public:
    explicit TargetReport(std::filesystem::path file) : file_(std::move(file)) {}

    // Called after each frame.
    void frame(engine::Engine& engine);

    [[nodiscard]] static std::string describe(engine::Engine& engine);

  private:
    std::filesystem::path file_;
    std::string written_;
};

}  // namespace app

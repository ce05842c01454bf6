#pragma once

#include <optional>

#include "engine/math/Vec2.hpp"

namespace engine {

// The size of the window's drawable area in pixels (or of the headless screen), and whether the
// window fills the screen. The game asks for full screen; the host carries it out after the frame
// and reports what the window does (with no window, the screen just takes the request).
class Screen {
  public:
    Screen(int width, int height) : width_(width), height_(height) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    void resize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

    [[nodiscard]] bool fullscreen() const { return fullscreen_; }
    // By the host: the window is (no longer) full screen.
    void setFullscreen(bool on) { fullscreen_ = on; }
    // By the game: the player wants the window full screen, or not.
    void requestFullscreen(bool on) { requested_ = on; }
    // By the host: what the game asked for since the last time, once.
    [[nodiscard]] std::optional<bool> takeFullscreenRequest() {
        const std::optional<bool> asked = requested_;
        requested_.reset();
        return asked;
    }

  private:
    int width_;
    int height_;
    bool fullscreen_ = false;
    std::optional<bool> requested_;
};

}  // namespace engine

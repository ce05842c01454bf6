#pragma once

#include "engine/math/Vec2.hpp"

namespace engine {

// The size of the window's drawable area in pixels (or of the headless screen).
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

  private:
    int width_;
    int height_;
};

}  // namespace engine

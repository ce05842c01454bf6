#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frontend/FrameRenderer.hpp"
#include "frontend/InputBridge.hpp"
#include "frontend/SdlPtr.hpp"

namespace engine {
class Log;
struct DrawList;
}  // namespace engine

namespace frontend {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

// The game's desktop window: resizable, high-density aware, with a hardware renderer (vsync) when
// there is one and SDL's software renderer when not. It owns SDL's video while it is open.
class GameWindow {
public:
    // The window, or nullptr with the reason in `error`.
    [[nodiscard]] static std::unique_ptr<GameWindow> open(const WindowSettings& settings, engine::Log& log,
                                                          std::string& error);
    // Takes over an open window and its renderer; open() is the way to get them.
    GameWindow(WindowPtr window, RendererPtr renderer, engine::Log& log);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // The drawable area in pixels.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // Reads the drawable size again (after a resize or a change of screen).
    void refreshSize();
    void toggleFullscreen();
    [[nodiscard]] bool hasVsync() const { return vsync_; }

    void draw(const engine::DrawList& list);
    [[nodiscard]] InputBridge& input() { return input_; }

private:
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<FrameRenderer> frame_;
    InputBridge input_;
    int width_ = 0;
    int height_ = 0;
    bool vsync_ = false;
};

}  // namespace frontend

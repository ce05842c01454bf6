#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.hpp"
#include "frontend/FramePacer.hpp"
#include "frontend/FrameRenderer.hpp"
#include "frontend/InputBridge.hpp"
#include "frontend/SdlPtr.hpp"

namespace engine {
class Log;
}  // namespace engine

namespace frontend {

// Which of SDL's renderers draws the window. The best is a renderer on the graphics card where there
// is one; a GL renderer that would draw in software (Mesa's llvmpipe on a virtual display or without a
// graphics driver) is slower than SDL's own software renderer straight to the window, so that one is
// taken instead.
enum class RendererChoice { Best, Software, Accelerated };

struct WindowSettings {
    int width = 1280;
    int height = 720;
    // Where the window's top left corner goes on the desktop; none, or a place on no display: the
    // middle of the screen.
    std::optional<int> x;
    std::optional<int> y;
    bool fullscreen = false;
    // What the desktop shows of the window: its title (also the name SDL gives the desktop when it
    // holds off the screen saver), its class, which the desktop matches with the game's desktop
    // entry, and its icon (a picture file; none when empty).
    std::string title = "Tillhaven";
    std::string windowClass = "tillhaven";
    std::filesystem::path icon;
    RendererChoice renderer = RendererChoice::Best;
    // Presents wait for the display (off in benchmarks, which time the work alone).
    bool paced = true;
    // How long a loop turn may paint a new scene's pictures before the window answers again (tests
    // that count turns give it all the time it takes, so a slow machine takes the same turns).
    double prepareSlice = 0.012;
};

// The game's desktop window: resizable, high-density aware, drawn by the renderer chosen at start
// (named in the log). It owns SDL's video while it is open. The screen saver may run while the
// window is windowed; in full screen the window holds it off.
//
// Each loop turn the game fills nextFrame() and calls show(). The window draws only what changed:
// an unchanged frame is not drawn again, a hidden or minimised window draws nothing, and a new
// scene's pictures are painted before its first frame is shown (the last picture, the loading
// screen, stays up meanwhile), so that first frame is as quick as any other.
class GameWindow {
  public:
    // Where the window stands and how large it is when it is not full screen (in the desktop's
    // coordinates; no place while the desktop has not placed it), and whether it is full screen.
    struct Place {
        std::optional<int> x;
        std::optional<int> y;
        int width = 0;
        int height = 0;
        bool fullscreen = false;
    };

    enum class Outcome {
        Presented,  // drawn and presented
        Unchanged,  // the same as the frame on the screen
        Preparing,  // a new scene's pictures are being painted; show() again next turn
        Prepared,   // they are painted: the scene shows within two turns
        Hidden,     // hidden or minimised
    };

    // The window, or nullptr with the reason in `error`.
    [[nodiscard]] static std::unique_ptr<GameWindow> open(const WindowSettings& settings, engine::Log& log,
                                                          std::string& error);
    // Takes over an open window and its renderer; open() is the way to get them.
    GameWindow(WindowPtr window, RendererPtr renderer, bool paced, engine::Log& log);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    // The drawable area in pixels.
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    // Reads the drawable size again (after a resize or a change of screen).
    void refreshSize();
    void toggleFullscreen();
    void setFullscreen(bool on);
    [[nodiscard]] bool fullscreen() const;
    [[nodiscard]] Place place() const;
    // The picture on the screen was lost or moved (exposed, shown again, another display): the next
    // frame is drawn even if it is unchanged, at the display's rate.
    void invalidate();
    // Shows the window again in front of the others (after a click on a desktop notice).
    void raise();

    [[nodiscard]] engine::DrawList& nextFrame() { return next_; }
    Outcome show();
    // Waits out the rest of the display's period of a turn that began at `turnStart` (seconds on
    // now()) and presented nothing.
    void rest(double turnStart) const;

    [[nodiscard]] bool hidden() const;
    [[nodiscard]] const std::string& rendererName() const { return rendererName_; }
    [[nodiscard]] const FramePacer& pacer() const { return pacer_; }
    // How long the last show() waited for the display before it presented (0 when it did not).
    [[nodiscard]] double waitedForDisplay() const { return waited_; }
    [[nodiscard]] FrameRenderer& renderer() { return *frame_; }
    [[nodiscard]] InputBridge& input() { return input_; }
    [[nodiscard]] SDL_Window* handle() const { return window_.get(); }
    [[nodiscard]] static double now();

  private:
    // Presents the frame drawn, or only the rectangles `part` of it.
    void present(const std::vector<SDL_Rect>* part);
    void keepAsLast();
    [[nodiscard]] double refreshRate() const;

    engine::Log& log_;
    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<FrameRenderer> frame_;
    InputBridge input_;
    std::string rendererName_;
    FramePacer pacer_;
    bool paced_;
    double prepareSlice_ = 0.012;
    double waited_ = 0.0;
    int width_ = 0;
    int height_ = 0;
    // The window's place before it went full screen.
    Place windowed_;

    engine::DrawList next_;
    // The list the renderer drew last (or prepared), when there is one.
    engine::DrawList shown_;
    bool haveLast_ = false;
    // A new scene is being painted (since then), or painted and its layer is made this turn.
    bool preparing_ = false;
    double preparedSince_ = 0.0;
    bool layering_ = false;
    // The picture on the screen is not what the list shows (lost, or drawn with stand-ins).
    bool stale_ = true;
};

}  // namespace frontend

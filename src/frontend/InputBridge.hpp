#pragma once

#include <set>

#include <SDL.h>

namespace engine {
class Input;
}

namespace frontend {

// What a window event asks of the window itself rather than of the game. Redraw: the window's picture
// was lost (uncovered, shown again) or it moved to another display. FocusLost: the window is out of the
// player's sight.
enum class WindowCommand {
    None,
    Quit,
    ToggleFullscreen,
    Screenshot,
    Resized,
    Redraw,
    FocusLost,
    FocusGained
};

// Turns SDL's events into the engine's input: the left mouse button is the one pointer, a touch
// screen's first finger is too (the other fingers only count), Escape is the back key, typed
// text, Backspace and Enter go to the focused input field, and the letters, F1 and "?" are keys the
// game may answer to. Positions are drawable pixels.
class InputBridge {
  public:
    // Drawable pixels per window coordinate (more than one on a high-density screen), and the
    // drawable's size, which finger positions (0..1 of the window) are scaled to.
    void setGeometry(float scaleX, float scaleY, int drawableWidth, int drawableHeight);

    WindowCommand handle(const SDL_Event& event, engine::Input& input);

  private:
    static WindowCommand windowEvent(const SDL_WindowEvent& window);
    WindowCommand key(const SDL_KeyboardEvent& key, engine::Input& input);
    static void letter(const SDL_KeyboardEvent& key, engine::Input& input);
    void finger(const SDL_TouchFingerEvent& finger, engine::Input& input);
    [[nodiscard]] int extraFingers() const;

    float scaleX_ = 1.0F;
    float scaleY_ = 1.0F;
    int width_ = 1;
    int height_ = 1;
    std::set<SDL_FingerID> fingers_;
    bool pointerFingerDown_ = false;
    SDL_FingerID pointerFinger_ = 0;
};

}  // namespace frontend

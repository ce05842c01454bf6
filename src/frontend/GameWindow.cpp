#include "frontend/GameWindow.hpp"

#include <algorithm>

#include "engine/render/DrawList.hpp"
#include "engine/services/Log.hpp"

namespace frontend {
namespace {

RendererPtr makeRenderer(SDL_Window* window, engine::Log& log) {
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (renderer) return renderer;
    log.warning(std::string("no hardware renderer (") + SDL_GetError() + "); drawing with the software renderer");
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

// With no display SDL falls back to drivers that draw where nobody sees; a player's window is only
// opened on one of those when it was asked for by name (as tests do).
bool invisibleDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return true;
    const std::string name(driver);
    if (name != "offscreen" && name != "dummy" && name != "evdev") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked == nullptr || name != asked;
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const WindowSettings& settings, engine::Log& log, std::string& error) {
    // Touches come as finger events; SDL's copies of them as mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (invisibleDriver()) {
        error = "there is no display";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowPtr window(SDL_CreateWindow("Tillhaven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                      settings.height, flags));
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    RendererPtr renderer = makeRenderer(window.get(), log);
    if (!renderer) {
        error = SDL_GetError();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::make_unique<GameWindow>(std::move(window), std::move(renderer), log);
}

GameWindow::GameWindow(WindowPtr window, RendererPtr renderer, engine::Log& log)
    : window_(std::move(window)), renderer_(std::move(renderer)) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        log.info(std::string("drawing with the ") + info.name + " renderer");
    }
    frame_ = std::make_unique<FrameRenderer>(renderer_.get(), log);
    SDL_StartTextInput();
    refreshSize();
}

GameWindow::~GameWindow() {
    frame_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void GameWindow::refreshSize() {
    SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_);
    int windowW = 1;
    int windowH = 1;
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
    input_.setGeometry(static_cast<float>(width_) / static_cast<float>(std::max(1, windowW)),
                       static_cast<float>(height_) / static_cast<float>(std::max(1, windowH)), width_, height_);
}

void GameWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    refreshSize();
}

void GameWindow::draw(const engine::DrawList& list) {
    frame_->draw(list);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace frontend

#include "frontend/GameWindow.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <thread>

#include <SDL_image.h>

#include "engine/render/DrawList.hpp"
#include "engine/services/Log.hpp"

namespace frontend {
namespace {

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The GL renderer's own name for the chip that draws ("AMD Radeon ...", "llvmpipe (LLVM 15.0.6, 256 bits)").
std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : std::string();
}

bool drawsInSoftware(const std::string& glName) {
    const std::string name = lowercase(glName);
    for (const char* soft : {"llvmpipe", "softpipe", "software", "swrast"}) {
        if (name.find(soft) != std::string::npos) return true;
    }
    return false;
}

// Without a graphics device there is no GL but Mesa's software one, and making it costs a tenth of a
// second at start; it is not tried.
bool mayHaveGraphicsCard() {
#ifdef __linux__
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

std::string describe(SDL_Renderer* renderer, const std::string& glName) {
    SDL_RendererInfo info{};
    std::string name = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
    return glName.empty() ? name : name + " (" + glName + ")";
}

RendererPtr acceleratedRenderer(SDL_Window* window, RendererChoice choice, engine::Log& log) {
    if (choice == RendererChoice::Best && !mayHaveGraphicsCard()) {
        log.info("no graphics device; drawing with SDL's software renderer");
        return nullptr;
    }
    RendererPtr renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        log.warning(std::string("no accelerated renderer (") + SDL_GetError() +
                    "); drawing with SDL's software renderer");
        return nullptr;
    }
    if (choice == RendererChoice::Accelerated) return renderer;
    const std::string glName = glRendererName();
    if (!drawsInSoftware(glName)) return renderer;
    log.info("the " + describe(renderer.get(), glName) +
             " renderer draws in software; SDL's software renderer is quicker here");
    return nullptr;
}

RendererPtr makeRenderer(SDL_Window* window, RendererChoice choice, engine::Log& log) {
    if (choice != RendererChoice::Software) {
        if (RendererPtr renderer = acceleratedRenderer(window, choice, log)) return renderer;
    }
    // Straight to the window: with framebuffer acceleration SDL would upload each frame as a GL texture,
    // and on a software GL that costs more than the drawing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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

// Before SDL's video starts: the names the desktop knows the game by. SDL names the window's class
// after the program's file unless told, and calls itself "My SDL application" to the desktop.
void nameTheGame(const WindowSettings& settings) {
    SDL_SetHint(SDL_HINT_APP_NAME, settings.title.c_str());
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", settings.windowClass.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings.windowClass.c_str(), 0);
    // SDL holds the screen saver off for as long as its video runs; the game does so in full screen only.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

void setIcon(SDL_Window* window, const std::filesystem::path& file, engine::Log& log) {
    if (file.empty()) return;
    const SurfacePtr icon(IMG_Load(file.c_str()));
    if (!icon) {
        log.warning("the window has no icon: cannot read " + file.string() + " (" + IMG_GetError() + ")");
        return;
    }
    SDL_SetWindowIcon(window, icon.get());
}

void holdScreenSaverOff(bool fullscreen) {
    if (fullscreen) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

// The place asked for, when the window's middle would be on one of the desktop's displays: a
// display unplugged since must not leave the window out of sight.
int placed(const WindowSettings& settings, bool horizontal) {
    if (!settings.x || !settings.y) return SDL_WINDOWPOS_CENTERED;
    const SDL_Point middle{*settings.x + settings.width / 2, *settings.y + settings.height / 2};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&middle, &bounds) == SDL_TRUE)
            return horizontal ? *settings.x : *settings.y;
    }
    return SDL_WINDOWPOS_CENTERED;
}

void sleepFor(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const WindowSettings& settings, engine::Log& log,
                                             std::string& error) {
    // Touches come as finger events; SDL's copies of them as mouse events would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    nameTheGame(settings);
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
    WindowPtr window(SDL_CreateWindow(settings.title.c_str(), placed(settings, true), placed(settings, false),
                                      settings.width, settings.height, flags));
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    setIcon(window.get(), settings.icon, log);
    holdScreenSaverOff(settings.fullscreen);
    RendererPtr renderer = makeRenderer(window.get(), settings.renderer, log);
    if (!renderer) {
        error = SDL_GetError();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto opened = std::make_unique<GameWindow>(std::move(window), std::move(renderer), settings.paced, log);
    opened->prepareSlice_ = settings.prepareSlice;
    if (settings.fullscreen)
        opened->windowed_ = {settings.x, settings.y, settings.width, settings.height, false};
    return opened;
}

GameWindow::GameWindow(WindowPtr window, RendererPtr renderer, bool paced, engine::Log& log)
    : log_(log),
      window_(std::move(window)),
      renderer_(std::move(renderer)),
      pacer_(false, 60.0),
      paced_(paced) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    rendererName_ = describe(renderer_.get(), software ? std::string() : glRendererName());
    // SDL's software renderer has no vsync, whatever its flags say.
    pacer_ = FramePacer(!software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0, refreshRate());
    log.info("drawing with the " + rendererName_ + " renderer, at most " +
             std::to_string(static_cast<int>(std::lround(1.0 / pacer_.period()))) + " frames a second");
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

double GameWindow::now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

double GameWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0;
    return mode.refresh_rate;
}

void GameWindow::refreshSize() {
    SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_);
    int windowW = 1;
    int windowH = 1;
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
    input_.setGeometry(static_cast<float>(width_) / static_cast<float>(std::max(1, windowW)),
                       static_cast<float>(height_) / static_cast<float>(std::max(1, windowH)), width_,
                       height_);
    stale_ = true;
}

void GameWindow::toggleFullscreen() {
    setFullscreen(!fullscreen());
}

bool GameWindow::fullscreen() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::setFullscreen(bool on) {
    if (on == fullscreen()) return;
    if (on) windowed_ = place();
    SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    holdScreenSaverOff(on);
    refreshSize();
}

GameWindow::Place GameWindow::place() const {
    if (fullscreen()) return {windowed_.x, windowed_.y, windowed_.width, windowed_.height, true};
    Place now;
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window_.get(), &x, &y);
    now.x = x;
    now.y = y;
    SDL_GetWindowSize(window_.get(), &now.width, &now.height);
    return now;
}

void GameWindow::raise() {
    SDL_ShowWindow(window_.get());
    SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

void GameWindow::invalidate() {
    stale_ = true;
    pacer_.setRefreshRate(refreshRate());
}

bool GameWindow::hidden() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

GameWindow::Outcome GameWindow::show() {
    waited_ = 0.0;
    if (hidden()) return Outcome::Hidden;
    if (!haveLast_ || next_.scene != shown_.scene) {
        if (!preparing_) {
            preparing_ = true;
            preparedSince_ = now();
        }
        if (!frame_->prepare(next_, prepareSlice_)) return Outcome::Preparing;
        // Painted. Next turn the steps that stay as they are go into the renderer's layer, and the
        // turn after that shows the scene's first frame, mostly from that layer.
        keepAsLast();
        layering_ = true;
        return Outcome::Prepared;
    }
    if (layering_) {
        frame_->updateLayer(next_, &shown_);
        keepAsLast();
        layering_ = false;
        stale_ = true;
        return Outcome::Prepared;
    }
    // A frame that drew stand-ins is drawn again where it did, until they are made.
    if (!stale_ && !frame_->provisional() && next_.sameAs(shown_)) return Outcome::Unchanged;
    const FrameRenderer::Drawn drawn = frame_->draw(next_, &shown_, stale_);
    if (drawn == FrameRenderer::Drawn::Nothing) {
        // What moved moved by less than a pixel.
        keepAsLast();
        return Outcome::Unchanged;
    }
    present(drawn == FrameRenderer::Drawn::Part ? &frame_->partDrawn() : nullptr);
    if (preparing_) {
        preparing_ = false;
        log_.info("scene " + next_.scene + " shows, " +
                  std::to_string(std::lround((now() - preparedSince_) * 1000.0)) +
                  " ms after it came in (its pictures painted meanwhile)");
    }
    keepAsLast();
    stale_ = false;
    return Outcome::Presented;
}

void GameWindow::keepAsLast() {
    // The list drawn is kept for the next comparison; the old one's buffers fill the next frame.
    std::swap(next_, shown_);
    haveLast_ = true;
}

void GameWindow::present(const std::vector<SDL_Rect>* part) {
    if (paced_) {
        const double before = now();
        sleepFor(pacer_.waitBeforePresent(before));
        waited_ = now() - before;
    }
    pacer_.presentStarts(now());
    // The software renderer's presents put its window's surface on the screen; a frame drawn in part
    // puts only those rectangles there.
    SDL_RenderFlush(renderer_.get());
    if (part == nullptr || part->empty() ||
        SDL_UpdateWindowSurfaceRects(window_.get(), part->data(), static_cast<int>(part->size())) != 0) {
        SDL_RenderPresent(renderer_.get());
    }
    pacer_.presented(now());
}

void GameWindow::rest(double turnStart) const {
    if (paced_) sleepFor(pacer_.waitAfterTurn(turnStart, now()));
}

}  // namespace frontend

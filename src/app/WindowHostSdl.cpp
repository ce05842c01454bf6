#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "app/Application.hpp"
#include "app/CommandLine.hpp"
#include "app/FrameReport.hpp"
#include "app/Postcard.hpp"
#include "app/TargetReport.hpp"
#include "app/WindowHost.hpp"
#include "app/WindowPlacement.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/inspect/GameModule.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/ReadyNotices.hpp"
#include "engine/services/XdgDesktop.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "engine/time/RealClock.hpp"
#include "engine/time/StartedClock.hpp"
#include "frontend/DesktopNotifier.hpp"
#include "frontend/ErrorBox.hpp"
#include "frontend/GameWindow.hpp"
#include "frontend/SdlAudioOutput.hpp"
#include "frontend/Snapshot.hpp"

namespace app {
namespace {

// Frames longer than this (a stall, a dragged window) count as this long, so nothing jumps.
constexpr double kLongestFrame = 0.1;

// Best leaves the switch and shares the final return with any value outside the enumeration.
frontend::RendererChoice rendererChoice(RendererOption option) {
    switch (option) {
        case RendererOption::Software:
            return frontend::RendererChoice::Software;
        case RendererOption::Accelerated:
            return frontend::RendererChoice::Accelerated;
        case RendererOption::Best:
            break;
    }
    return frontend::RendererChoice::Best;
}

// While the window is in the background, what becomes ready on the farm is told on the desktop; a
// click on the notice brings the window back.
class BackgroundNotices {
  public:
    // How often the game is asked what is ready.
    static constexpr double kLookSeconds = 1.0;
    // The feature's name, as --no-notifications and the settings turn it off.
    static constexpr std::string_view kFeature = "notifications";

    BackgroundNotices(engine::GameModule& game, engine::Log& log) : game_(game), notifier_(log) {}

    void frame(engine::Engine& engine, frontend::GameWindow& window) {
        notifier_.pump();
        if (notifier_.takeRaiseRequest()) window.raise();
        const double now = engine.time().time();
        // The player may turn the notices off in the settings while the game runs.
        if (!engine.featureOn(kFeature)) return;
        if (!notifier_.available() || now - lookedAt_ < kLookSeconds) return;
        lookedAt_ = now;
        const auto text = notices_.observe(now, engine.focused(), game_.readyThings(engine));
        if (text) notifier_.send("Ready on your farm", *text);
    }

  private:
    engine::GameModule& game_;
    frontend::DesktopNotifier notifier_;
    engine::ReadyNotices notices_;
    // Starts one interval below zero so that the first look is not delayed: at time 0 the
    // difference is 1.0, which is not below kLookSeconds.
    double lookedAt_ = -kLookSeconds;
};

// The computer's clock, or with --clock one that starts at the time asked for and runs on in real time.
std::unique_ptr<engine::Clock> windowClock(const Options& options, engine::Log& log) {
    if (!options.clock) {
        log.info("the game's clock is the computer's");
        return std::make_unique<engine::RealClock>();
    }
    const engine::RealClock real;
    const int64_t utcOffset = engine::DateTime::secondsBetween(real.nowUtc(), real.nowLocal());
    log.info("the game's clock starts at " + options.clock->toText() + " (--clock) and runs on in real time");
    return std::make_unique<engine::StartedClock>(*options.clock, utcOffset);
}

std::unique_ptr<frontend::GameWindow> openWindow(const WindowPlacement::Place& place, const Options& options,
                                                 const std::filesystem::path& assetsDir, engine::Log& log,
                                                 std::string& problem) {
    frontend::WindowSettings settings;
    settings.width = place.width;
    settings.height = place.height;
    settings.x = place.x;
    settings.y = place.y;
    settings.fullscreen = place.fullscreen;
    settings.renderer = rendererChoice(options.renderer);
    settings.icon = assetsDir / "icons" / "tillhaven-128.png";
    return frontend::GameWindow::open(settings, log, problem);
}

WindowPlacement::Place placeOf(const frontend::GameWindow& window) {
    const frontend::GameWindow::Place p = window.place();
    return {p.width, p.height, p.x, p.y, p.fullscreen};
}

// Kept with the player's settings; committed on its own, after the game has saved what it saves on
// quitting.
void keepPlacement(Application& app, const WindowPlacement::Place& place, engine::Log& log) {
    WindowPlacement::Write(app.store(), place);
    if (!app.store().save())
        log.warning("the window's size and place are not kept: the save cannot be written");
}

class WindowLoop {
  public:
    WindowLoop(frontend::GameWindow& window, Application& app, const engine::GameModule& game,
               const std::filesystem::path& dataDir, BackgroundNotices* notices, TargetReport* report,
               FrameReport* frames)
        : window_(window),
          app_(app),
          game_(game),
          dataDir_(dataDir),
          notices_(notices),
          report_(report),
          frames_(frames) {}

    // One turn a frame: the game's frame, then the window shows it if it changed. A turn that
    // presents waits for the display inside show(); one that presents nothing rests out the period.
    void run() {
        double last = frontend::GameWindow::now();
        while (true) {
            const double turnStart = frontend::GameWindow::now();
            if (!pollEvents()) {
                // The window's close button: quit as the player would, so the game saves.
                app_.quit();
                return;
            }
            app_.frame(std::min(turnStart - last, kLongestFrame));
            last = turnStart;
            if (app_.quitting()) return;
            if (const std::optional<bool> full = app_.engine().screen().takeFullscreenRequest()) {
                window_.setFullscreen(*full);
                resized();
            }
            if (notices_ != nullptr) notices_->frame(app_.engine(), window_);
            if (report_ != nullptr) report_->frame(app_.engine());
            window_.nextFrame().rebuild(app_.engine());
            const frontend::GameWindow::Outcome shown = window_.show();
            if (frames_ != nullptr) reportTurn(turnStart, shown == frontend::GameWindow::Outcome::Presented);
            // While a new scene's pictures are painted the next turn goes on at once.
            if (shown == frontend::GameWindow::Outcome::Unchanged ||
                shown == frontend::GameWindow::Outcome::Hidden) {
                window_.rest(turnStart);
            }
        }
    }

  private:
    void reportTurn(double turnStart, bool presented) {
        const double now = frontend::GameWindow::now();
        frontend::FrameRenderer& renderer = window_.renderer();
        const FrameReport::Kept kept{renderer.art().keptBytes(), renderer.texts().keptBytes(),
                                     renderer.screenCopyBytes()};
        frames_->turn(now, now - turnStart - window_.waitedForDisplay(), presented, window_.pacer().period(),
                      kept);
    }

    // False when the window was closed.
    bool pollEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            switch (window_.input().handle(event, app_.engine().input())) {
                case frontend::WindowCommand::Quit:
                    return false;
                case frontend::WindowCommand::ToggleFullscreen:
                    window_.toggleFullscreen();
                    resized();
                    break;
                case frontend::WindowCommand::Resized:
                    resized();
                    break;
                case frontend::WindowCommand::Redraw:
                    window_.invalidate();
                    break;
                case frontend::WindowCommand::Screenshot:
                    static_cast<void>(Postcard::save(app_.engine(), game_, dataDir_));
                    break;
                case frontend::WindowCommand::FocusLost:
                    app_.engine().setFocused(false);
                    break;
                case frontend::WindowCommand::FocusGained:
                    app_.engine().setFocused(true);
                    break;
                case frontend::WindowCommand::None:
                    break;
            }
        }
        return true;
    }

    void resized() {
        window_.refreshSize();
        app_.engine().screen().resize(window_.width(), window_.height());
        app_.engine().screen().setFullscreen(window_.fullscreen());
    }

    frontend::GameWindow& window_;
    Application& app_;
    const engine::GameModule& game_;
    const std::filesystem::path& dataDir_;
    BackgroundNotices* notices_;
    TargetReport* report_;
    FrameReport* frames_;
};

}  // namespace

int WindowHost::run(engine::GameModule& game, const Options& options, const engine::StartUp& startUp,
                    const std::filesystem::path& dataDir, engine::Log& log, std::ostream& err) {
    frontend::SdlAudioOutput audio(log);
    const std::unique_ptr<engine::Clock> clock = windowClock(options, log);
    engine::XdgDesktop desktop(log);
    Host host;
    host.dataDir = dataDir;
    host.clock = clock.get();
    host.log = &log;
    host.audio = &audio;
    host.desktop = &desktop;
    host.startUp = startUp;
    // The game comes first: the window opens where its store says it was left, and the game lays
    // itself out on the window as it opened (full screen, or smaller than asked).
    Application app(game, host);
    if (app.storeProblem()) err << "tillhaven: " << *app.storeProblem() << '\n';
    const WindowPlacement::Place kept = WindowPlacement::Read(app.store(), {options.width, options.height});
    const WindowPlacement::Place opening = WindowPlacement::Opening(kept, options);
    std::string problem;
    const auto window = openWindow(opening, options, startUp.assetsDir, log, problem);
    if (!window) {
        const std::string text = "cannot open a window (" + problem + ")";
        err << "tillhaven: " << text << "; to play a script with no window, run it with "
            << "--headless --script FILE\n";
        tellStartupFailure(text);
        return 1;
    }
    const WindowPlacement::Place opened = placeOf(*window);
    app.engine().screen().resize(window->width(), window->height());
    app.engine().screen().setFullscreen(window->fullscreen());
    std::optional<BackgroundNotices> notices;
    if (!startUp.switchedOff.contains(BackgroundNotices::kFeature)) notices.emplace(game, log);
    std::optional<TargetReport> report;
    if (options.reportTargets) report.emplace(*options.reportTargets);
    std::optional<FrameReport> frames;
    if (options.reportFrames) frames.emplace(*options.reportFrames);
    WindowLoop(*window, app, game, dataDir, notices ? &*notices : nullptr, report ? &*report : nullptr,
               frames ? &*frames : nullptr)
        .run();
    keepPlacement(app, WindowPlacement::Kept(kept, opened, placeOf(*window)), log);
    audio.silenceForExit();
    return 0;
}

void WindowHost::tellStartupFailure(std::string_view problem) {
    std::string text(problem);
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    (void)frontend::ErrorBox::show("Tillhaven", "Tillhaven cannot start.\n\n" + text + ".");
}

// The function captures nothing, so it can be kept and called without a window; it hands back the
// result of writePng, which saveScreenshot above reads as the problem, if there is one.
HeadlessRunner::Screenshotter WindowHost::screenshotter() {
    return [](engine::Engine& engine, const std::filesystem::path& file) {
        return frontend::Snapshot::writePng(engine, file);
    };
}

}  // namespace app

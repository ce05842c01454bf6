/*
 * Plays a parsed script against the game by turning its commands into input events and fixed
 * frames, with no window's loop around them. run() parses the text, starts the application and
 * passes the commands in order to execute(), whose table row calls back into this class. The
 * commands share app_: quit, crash, or a frame in which the game quits empties it, and start fills
 * it again. Since a frame can do that, code that has run frames must ask running() before it
 * touches app_ again. pointer_ carries the pointer's place from one pointer command to the next.
 */
#include "app/HeadlessRunner.hpp"

#include <cmath>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <vector>

#include "app/Application.hpp"
#include "app/DataFolder.hpp"
#include "app/ScriptChecks.hpp"
#include "app/ScriptValues.hpp"
#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/inspect/GameModule.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/store/SqliteStore.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/time/RealClock.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/UiEventSystem.hpp"

namespace app {

// setup_ has to stay declared before commands_: members are initialised in the order of their
// declaration, and the commands come from setup_.game, which therefore must not be null.
HeadlessRunner::HeadlessRunner(Setup setup) : setup_(std::move(setup)), commands_(setup_.game->commands()) {
    clock_ = std::make_unique<engine::ManualClock>(setup_.clock.value_or(engine::RealClock().nowLocal()));
}

// Defined here, where Application and ManualClock are complete types; the header only declares
// them, and a unique_ptr cannot delete an incomplete type.
HeadlessRunner::~HeadlessRunner() = default;

engine::Engine& HeadlessRunner::engine() {
    return app_->engine();
}

// The clock belongs to the runner and not to the application, so time that the script has moved
// carries over a quit and start. A store problem is written to err but does not stop the script.
void HeadlessRunner::startApplication() {
    Host host;
    host.dataDir = setup_.dataDir;
    host.clock = clock_.get();
    host.log = setup_.log;
    host.startUp = setup_.startUp;
    app_ = std::make_unique<Application>(*setup_.game, host);
    played_ = false;
    if (app_->storeProblem()) *setup_.err << "tillhaven: " << *app_->storeProblem() << '\n';
}

// Destroys the application when the frame made the game quit, so a reference into the engine taken
// before a step may dangle after it.
void HeadlessRunner::step() {
    app_->frame(kFrameSeconds);
    // No window: the screen is full screen the moment the game asks.
    engine::Screen& screen = app_->engine().screen();
    if (const std::optional<bool> full = screen.takeFullscreenRequest()) screen.setFullscreen(*full);
    // The game quit by itself (the lobby's quit): the process ends, as the window's loop would.
    if (app_->engine().hasQuit()) app_.reset();
}

void HeadlessRunner::runFrames(int count) {
    for (int i = 0; i < count && running(); ++i)
        step();
}

// The condition is asked after each frame and not before the first, so with maxFrames of 0 the
// answer is false even where it already holds. A game that quits also gives false, without calling
// done(), which may look into the engine that is gone.
bool HeadlessRunner::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && running(); ++i) {
        step();
        if (!running()) return false;
        if (done()) return true;
    }
    return false;
}

// Turns a target's name into a screen position. On a problem `out` keeps its old value, which lets
// press, move and hold pass pointer_ itself without losing the last good place.
std::optional<std::string> HeadlessRunner::place(std::string_view target, engine::Vec2& out) {
    const engine::Inspection::Place p = app_->inspection().resolve(target);
    if (!p.screen) return p.problem;
    out = *p.screen;
    return std::nullopt;
}

// Takes two frames, one that sees the press and one that sees the release, both at the position
// found before the press, even if the target moves in between. Success does not mean that the game
// still runs.
std::optional<std::string> HeadlessRunner::tap(std::string_view target) {
    engine::Vec2 at;
    if (auto problem = place(target, at)) return problem;
    pointer_ = at;
    app_->engine().input().pointerMoved(at);
    app_->engine().input().pointerPressed(at);
    runFrames(1);
    // The press may have ended the game (its quit button).
    if (!running()) return std::nullopt;
    app_->engine().input().pointerReleased(at);
    runFrames(1);
    return std::nullopt;
}

// The whole script is parsed before the application starts, so a mistake on its last line keeps
// the first command from running too. After that the first command with a problem ends the run.
int HeadlessRunner::run(const std::string& scriptText) {
    const ParsedScript script = PlayScript::parse(scriptText, commands_, clock_->nowLocal());
    if (script.errorLine != 0) {
        *setup_.err << setup_.scriptName << ":" << script.errorLine << ": " << script.error << '\n';
        return 2;
    }
    startApplication();
    for (const ScriptCommand& c : script.commands) {
        const std::optional<std::string> problem = execute(c);
        if (problem) {
            *setup_.err << setup_.scriptName << ":" << c.line << ": " << *problem << '\n';
            return 1;
        }
    }
    return 0;
}

std::optional<std::string> HeadlessRunner::execute(const ScriptCommand& c) {
    if (!c.row->withoutGame && !running())
        return c.name + ": the game is not running (quit ended it; start runs it again)";
    // Set before the command runs, so a play that fails still counts; it stays set until
    // startApplication() clears it.
    played_ = played_ || c.name == "play";
    return c.row->run(*this, c.args);
}

std::optional<std::string> HeadlessRunner::start(const Args& /*a*/) {
    if (running()) return std::string("start: the game is running; quit it first");
    startApplication();
    return std::nullopt;
}

std::optional<std::string> HeadlessRunner::frames(const Args& a) {
    int n = 0;
    (void)ScriptValues::wholeNumber(a[0], n);
    runFrames(n);
    return std::nullopt;
}

std::optional<std::string> HeadlessRunner::wait(const Args& a) {
    double s = 0;
    (void)ScriptValues::seconds(a[0], s);
    // Rounded, not cut off, because 1/60 has no exact binary form and a quotient may fall just
    // below a whole number. 0.5 s gives 30 frames, 0.01 s (0.6 of a frame) gives 1, and 0.005 s
    // (0.3) gives none.
    runFrames(static_cast<int>(std::llround(s / kFrameSeconds)));
    return std::nullopt;
}

std::optional<std::string> HeadlessRunner::key(const Args& a) {
    engine::Input& input = app_->engine().input();
    if (a[0] == "back") {
        input.backKeyPressed();
    } else {
        input.keyPressed(a[0]);
    }
    runFrames(1);
    return std::nullopt;
}

// The target is looked up before anything is sent, so an unknown one leaves the pointer and the
// wheel alone. The pointer moves first, so that the turn applies at the new place.
std::optional<std::string> HeadlessRunner::wheel(const Args& a) {
    engine::Vec2 at = app_->engine().screen().size() * 0.5F;
    if (a.size() == 2) {
        if (auto problem = place(a[1], at)) return problem;
    }
    int notches = 0;
    (void)ScriptValues::int32(a[0], notches);
    pointer_ = at;
    engine::Input& input = app_->engine().input();
    input.pointerMoved(at);
    input.wheelTurned(static_cast<float>(notches));
    runFrames(1);
    return std::nullopt;
}

std::optional<std::string> HeadlessRunner::focus(const Args& a) {
    app_->engine().setFocused(a[0] == "in");
    runFrames(1);
    return std::nullopt;
}

std::optional<std::string> HeadlessRunner::crash(const Args& /*a*/) {
    // The process ends at once: what the store has not committed is lost, nothing saves.
    app_.reset();
    return std::nullopt;
}

// Unlike crash, lets the application carry out its own quit before it is destroyed.
std::optional<std::string> HeadlessRunner::quit(const Args& /*a*/) {
    app_->quit();
    app_.reset();
    return std::nullopt;
}

std::optional<std::string> HeadlessRunner::screenshot(const Args& a) {
    if (!setup_.screenshot) return std::string("screenshot: this build has no renderer");
    // A bare file name goes into the data folder, so a run leaves nothing in the current folder.
    std::filesystem::path file = a[0];
    // "a.png" lands in the data folder, while "shots/a.png" has a parent path and stays relative
    // to the current folder.
    if (!file.has_parent_path()) file = setup_.dataDir / file;
    if (auto problem = setup_.screenshot(app_->engine(), file)) return "screenshot: " + *problem;
    return std::nullopt;
}

std::optional<std::string> HeadlessRunner::type(const Args& a) {
    engine::Vec2 at;
    if (auto problem = place(a[0], at)) return problem;
    // The field is found from what lies under the point, the hit object or one above it, and
    // before the tap, so that a wrong target is not pressed.
    const engine::GameObject* hit = app_->engine().ui().raycast(at);
    const engine::Ref<engine::InputField> field =
        hit != nullptr ? hit->getComponentInParent<engine::InputField>() : nullptr;
    if (!field) return "type: " + a[0] + " is not an input field";
    if (auto problem = tap(a[0])) return problem;
    if (!running()) return std::nullopt;
    // Asked again because the tap ran two frames, in which the field may have gone or something
    // else may have taken the focus.
    if (!field || !field->isFocused()) return "type: " + a[0] + " did not take the keyboard";
    app_->engine().input().textTyped(a[1]);
    runFrames(1);
    return std::nullopt;
}

namespace {

// The point is captured by value, so a later change of pointer_ does not alter the event.
std::function<void(engine::Input&)> moveTo(engine::Vec2 p) {
    return [p](engine::Input& in) { in.pointerMoved(p); };
}

std::function<void(engine::Input&)> pressAt(engine::Vec2 p) {
    return [p](engine::Input& in) {
        in.pointerMoved(p);
        in.pointerPressed(p);
    };
}

}  // namespace

// Queues the event ahead of the frames, so the first of them already sees it. Does nothing once
// the game has ended, which lets callers feed a series without checking each time.
void HeadlessRunner::feed(const std::function<void(engine::Input&)>& event, int frames) {
    if (!running()) return;
    event(app_->engine().input());
    runFrames(frames);
}

// Lets go where the last pointer command left the pointer; the arguments are ignored, so drag can
// pass its own.
std::optional<std::string> HeadlessRunner::release(const Args& /*a*/) {
    feed([this](engine::Input& in) { in.pointerReleased(pointer_); }, 1);
    return std::nullopt;
}

std::optional<std::string> HeadlessRunner::move(const Args& a) {
    if (auto problem = place(a[0], pointer_)) return problem;
    feed(moveTo(pointer_), 1);
    return std::nullopt;
}

// Leaves the button down: a later release ends the press, and moves in between act as a drag.
std::optional<std::string> HeadlessRunner::press(const Args& a) {
    if (auto problem = place(a[0], pointer_)) return problem;
    feed(pressAt(pointer_), 1);
    return std::nullopt;
}

std::optional<std::string> HeadlessRunner::hold(const Args& a) {
    if (auto problem = place(a[0], pointer_)) return problem;
    // The press takes a frame; the hold then stays for its frames of drag events.
    int held = 0;
    (void)ScriptValues::wholeNumber(a[1], held);
    // Holding for 30 frames runs 31, and the button is still down afterwards.
    feed(pressAt(pointer_), 1 + held);
    return std::nullopt;
}

// With two targets and the default of 8 frames a leg this runs 10 frames: one for the press, 8
// moves and one for the release. When a later target cannot be found the button is released first,
// so that it does not stay down, and the lookup's problem is what gets reported.
std::optional<std::string> HeadlessRunner::drag(const Args& a) {
    // Press on the first target, move across each following one, release on the last; each leg takes
    // its frames (a slow drag names them after the targets).
    const int legFrames = ScriptChecks::dragFrames(a);
    const int framesPerLeg = legFrames > 0 ? legFrames : kFramesPerLeg;
    // A given frame count takes up the last two arguments: five arguments then mean three targets
    // and two legs.
    const size_t targets = legFrames > 0 ? a.size() - 2 : a.size();
    if (auto problem = place(a[0], pointer_)) return problem;
    feed(pressAt(pointer_), 1);
    for (size_t i = 1; i < targets && running(); ++i) {
        engine::Vec2 to;
        // Targets are looked up as the drag reaches them, since the drag itself may change the farm.
        if (auto problem = place(a[i], to)) {
            (void)release(a);
            return problem;
        }
        const engine::Vec2 from = pointer_;
        // Counts from 1 up to framesPerLeg, so the first move already leaves the start and the
        // last has a factor of 1, on the target. Step 4 of 8 is halfway.
        for (int step = 1; step <= framesPerLeg; ++step) {
            pointer_ =
                engine::Vec2::lerp(from, to, static_cast<float>(step) / static_cast<float>(framesPerLeg));
            feed(moveTo(pointer_), 1);
        }
    }
    return release(a);
}

// Tries the argument as a shift from the present time first, then as a date and time to set. No
// frame runs here, and no application is needed.
std::optional<std::string> HeadlessRunner::clock(const Args& a) {
    int64_t shift = 0;
    if (ScriptValues::clockShift(a[0], shift)) {
        clock_->shift(shift);
    } else if (const auto at = engine::DateTime::parse(a[0])) {
        clock_->set(*at);
    }
    return std::nullopt;
}

namespace {

// Arguments are "delete", key, or else the action, key, type and value; a type other than int or
// float is stored as text.
void writeStore(engine::KeyValueStore& store, const std::vector<std::string>& a) {
    if (a[0] == "delete") {
        store.deleteKey(a[1]);
    } else if (a[2] == "int") {
        int32_t value = 0;
        (void)ScriptValues::int32(a[3], value);
        store.setInt(a[1], value);
    } else if (a[2] == "float") {
        float value = 0;
        (void)ScriptValues::finiteFloat(a[3], value);
        store.setFloat(a[1], value);
    } else {
        store.setString(a[1], a[3]);
    }
}

}  // namespace

// played_ alone does not forbid writing: it stays set after a quit, but by then no farm is running
// that could save over the change.
std::optional<std::string> HeadlessRunner::store(const Args& a) {
    if (running() && played_) {
        return std::string(
            "store: allowed only before play and between quit and start (the farm that runs would save over "
            "it)");
    }
    // While the game shows its first screens its own store is open; between quit and start the file is
    // opened as the next start will open it.
    std::unique_ptr<engine::SqliteStore> opened;
    // `opened` is declared outside this block because `target` refers to it until the end; it
    // closes on return, before a later start opens the file.
    if (!running()) {
        std::error_code ignored;
        std::filesystem::create_directories(setup_.dataDir, ignored);
        opened = std::make_unique<engine::SqliteStore>(DataFolder::storeFile(setup_.dataDir));
    }
    engine::KeyValueStore& target = running() ? app_->store() : *opened;
    if (target.problem()) return "store: " + *target.problem();
    writeStore(target, a);
    if (!target.save()) return "store: the store could not be written: " + target.lastError().value_or("");
    return std::nullopt;
}

// Without a game the document holds just these two entries, so the clock can still be looked up
// and other paths count as missing.
nlohmann::json HeadlessRunner::state() {
    if (running()) return app_->inspection().state();
    nlohmann::json doc = nlohmann::json::object();
    doc["scene"] = "";
    doc["clock"] = clock_->nowLocal().toText();
    return doc;
}

std::optional<std::string> HeadlessRunner::dump(const Args& a) {
    const nlohmann::json doc = state();
    if (a.empty()) {
        *setup_.out << ScriptValues::show(doc) << '\n';
        return std::nullopt;
    }
    const auto value = ScriptValues::lookup(doc, a[0]);
    if (!value) return "dump: the state has no " + a[0];
    *setup_.out << ScriptValues::show(*value) << '\n';
    return std::nullopt;
}

std::optional<std::string> HeadlessRunner::expect(const Args& a) {
    const std::string& path = a[0];
    const std::string& op = a[1];
    const auto expected = ScriptValues::parseValue(a[2]);
    const auto actual = ScriptValues::lookup(state(), path);
    // A missing path fails whatever the operator is, an inequality included.
    if (!actual) return "expect " + path + " " + op + " " + a[2] + " failed: the state has no " + path;
    if (ScriptValues::compare(*actual, op, *expected)) return std::nullopt;
    return "expect " + path + " " + op + " " + a[2] + " failed: " + path + " is " +
           ScriptValues::show(*actual);
}

}  // namespace app

#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/StartUp.hpp"
#include "engine/core/Action.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/time/FrameTime.hpp"

namespace engine {

class Analytics;
class Assets;
class AudioManager;
class AudioOutput;
class Camera;
class Clock;
class Desktop;
class Input;
class KeyValueStore;
class Log;
class MainThreadQueue;
class Physics2D;
class PointerDispatch;
class Random;
class RoutineRunner;
class Scene;
class SceneManager;
class Scheduler;
class Screen;
class SortingLayers;
class SpriteSheets;
class TemplateRegistry;
class TweenManager;
class UiEventSystem;

// What the host hands the engine: the clock, the store and the sound output are the host's, so the
// window game, the headless runner and unit tests each give their own.
struct EngineConfig {
    Clock* clock = nullptr;
    KeyValueStore* store = nullptr;
    AudioOutput* audioOutput = nullptr;  // none: sounds are tracked but not played
    Log* log = nullptr;
    Desktop* desktop = nullptr;  // none: no browser, no network check (headless runs and tests)
    StartUp startUp;
};

// The platform under the game: it owns the loaded scenes and runs the frame loop.
//
// One frame, in this fixed order (runFrame):
//   1. time: the frame time advances, and the wall clock with it (the frame notes whether the
//      clock's second changed since the previous frame: moved by hand between frames counts);
//      objects and components created during the previous frame join the frame lists;
//   2. input: the pointer, touches and keys of this frame; user-interface pointer events
//      (press, drag, release, click), then pointer events on the objects' contact areas;
//   3. starts: components that became active before this frame and have not started yet;
//   4. updates: every active, started component that has per-frame work and is due, in creation
//      order (the update rule below);
//   5. delayed and repeating calls that are due, then routines whose wait is over;
//   6. tweens, then their completion actions;
//   7. trigger contacts (enter, stay, leave) of the moving bodies;
//   8. the main-thread queue;
//   9. destroys requested during the frame;
//  10. a scene load that was asked for or has finished replaces the active scene; a requested quit
//      takes effect.
// Work added during a frame (a new object, a delayed call, a tween) takes effect in the next frame,
// and a component that becomes active during the updates updates from the next frame on. Nothing the
// frame walks is freed or moved while it walks it: an object destroyed during an update stays
// readable until step 9, a scene asked for during the frame replaces the active one at step 10, and a
// tween taken into a sequence leaves the running list at the end of step 6.
// The update rule (UpdateRate in core/Component.hpp): a component updated every frame is due in
// every frame. One updated each second is due in its first frame live (after its start), in every
// frame in which the wall clock's second changed, and after wake(); one updated when woken, in its
// first frame live and after wake(). Setting an object's own place, turn, size or parent wakes its
// components of both kinds (a parent's move wakes none of its children's). A wake asked for before
// the updates, or during them by a component earlier in creation order, is served in this frame's
// updates; one asked for by the component itself or a later one during the updates, or after the
// updates, in the next frame's.
// So a woken component sees a change in the same update it would have seen it in if it updated
// every frame, and a component whose update only follows the clock's seconds and what it is told
// costs nothing in the frames between.
// Every call into game code goes through one guard (services/Guard.hpp): a failure is logged and the
// frame goes on.
class Engine {
  public:
    explicit Engine(const EngineConfig& config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine whose frames are running; class-level services of the game reach it here.
    [[nodiscard]] static Engine* current();
    // Hands work to the main-thread queue of the current engine; safe from any thread, also while an
    // engine goes away. False when no engine runs (the work is dropped).
    static bool postToMainThread(Action action);

    void runFrame(double deltaSeconds);
    // True while runFrame runs: what would free or move what the frame walks waits for its end.
    [[nodiscard]] bool inFrame() const { return inFrame_; }

    // Application life.
    void requestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    // Runs what the main-thread queue holds, then tells every component that the application quits;
    // the host stops the loop afterwards.
    void quit();
    void setPaused(bool paused);
    // The window gained or lost the desktop's focus (minimised counts as lost); every component is told.
    void setFocused(bool focused);
    [[nodiscard]] bool focused() const { return focused_; }
    // A feature is on unless the command line turned it off for this run or the player turned it off.
    [[nodiscard]] bool featureOn(std::string_view name) const {
        return !switchedOff_.contains(name) && !declined_.contains(name);
    }
    // The command line turned the feature off for this run, whatever the player chose.
    [[nodiscard]] bool featureSwitchedOff(std::string_view name) const { return switchedOff_.contains(name); }
    // The player's own choice of a feature (the game keeps it between runs).
    void chooseFeature(std::string_view name, bool on);
    [[nodiscard]] bool hasQuit() const { return hasQuit_; }

    [[nodiscard]] FrameTime& time() { return time_; }
    [[nodiscard]] Clock& clock() { return *clock_; }
    [[nodiscard]] KeyValueStore& store() { return *store_; }
    [[nodiscard]] Log& log() { return *log_; }
    [[nodiscard]] Scheduler& scheduler() { return *scheduler_; }
    [[nodiscard]] RoutineRunner& routines() { return *routines_; }
    [[nodiscard]] TweenManager& tweens() { return *tweens_; }
    [[nodiscard]] Physics2D& physics() { return *physics_; }
    [[nodiscard]] Input& input() { return *input_; }
    [[nodiscard]] UiEventSystem& ui() { return *ui_; }
    [[nodiscard]] SceneManager& scenes() { return *scenes_; }
    [[nodiscard]] AudioManager& audio() { return *audio_; }
    [[nodiscard]] Analytics& analytics() { return *analytics_; }
    [[nodiscard]] MainThreadQueue& mainThread() { return *mainThread_; }
    [[nodiscard]] Random& random() { return *random_; }
    [[nodiscard]] TemplateRegistry& templates() { return *templates_; }
    [[nodiscard]] SpriteSheets& sprites() { return *sprites_; }
    [[nodiscard]] SortingLayers& sortingLayers() { return *sortingLayers_; }
    [[nodiscard]] Assets& assets() { return *assets_; }
    [[nodiscard]] Screen& screen() { return *screen_; }
    // The two-letter code of the device's language ("vi", "in"); empty when the locale names none.
    [[nodiscard]] const std::string& language() const { return language_; }
    // The language was asked for on the command line, for this run, rather than read from the desktop.
    [[nodiscard]] bool languageAsked() const { return languageAsked_; }
    // The desktop's browser and network check; nullptr when there is none (headless).
    [[nodiscard]] Desktop* desktop() const { return desktop_; }

    // The camera that turns screen points into world points: the first live camera.
    [[nodiscard]] Camera* mainCamera() const;
    void addCamera(Camera& camera) { cameras_.push_back(&camera); }
    void removeCamera(Camera& camera) { std::erase(cameras_, &camera); }

    // Objects built inside a construction scope (a scene, a template copy) are awakened together when
    // the outermost scope ends, after their whole hierarchy exists.
    class ConstructionScope {
      public:
        explicit ConstructionScope(Engine& engine) : engine_(engine) { ++engine_.constructionDepth_; }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
        ~ConstructionScope() { engine_.endConstruction(); }

      private:
        Engine& engine_;
    };

    // Finds an object by name in the loaded scenes (active scene first), active ones only.
    [[nodiscard]] GameObject* find(std::string_view name) const;
    // Moves a root object and its descendants to the scene that survives scene changes.
    void keepAcrossScenes(GameObject& root);
    [[nodiscard]] Scene& persistentScene() { return *persistent_; }

    [[nodiscard]] uint64_t nextSerial() { return ++serial_; }
    [[nodiscard]] size_t componentCount() const { return components_.size() + pendingComponents_.size(); }
    // The live components updated every frame: what the updates of a steady frame walk.
    [[nodiscard]] size_t updatingCount() const { return updaters_.size() + joining_.size(); }
    // The live components updated in each frame in which the wall clock's second changed.
    [[nodiscard]] size_t eachSecondCount() const;

  private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void componentAttached(Component& component);
    void becameLive(Component& component);
    void wake(Component& component);
    void refreshLive(Component& component);
    void requestDestroy(GameObject& object);
    void destroyNow(std::vector<GameObject*> roots);
    void endConstruction();

    void mergePending();
    void runStarts();
    void joinUpdates();
    void collectDue();
    void requeue(Component& component);
    void runUpdates();
    void runDestroys();

    FrameTime time_;
    Clock* clock_;
    KeyValueStore* store_;
    Log* log_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<UiEventSystem> ui_;
    std::unique_ptr<PointerDispatch> pointer_;
    std::unique_ptr<AudioManager> audio_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<TemplateRegistry> templates_;
    std::unique_ptr<SpriteSheets> sprites_;
    std::unique_ptr<SortingLayers> sortingLayers_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<SceneManager> scenes_;
    std::string language_;
    bool languageAsked_ = false;
    Desktop* desktop_ = nullptr;

    uint64_t serial_ = 0;
    int constructionDepth_ = 0;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
    bool inFrame_ = false;
    bool focused_ = true;
    std::set<std::string, std::less<>> switchedOff_;
    std::set<std::string, std::less<>> declined_;

    std::vector<Component*> components_;
    std::vector<Component*> pendingComponents_;
    // Live components with per-frame work, in creation order, and those that went live since the last
    // updates and join before the next; scratch is the merge's buffer, kept to spare an allocation.
    std::vector<Component*> updaters_;
    std::vector<Component*> joining_;
    std::vector<Component*> updatersScratch_;
    // Live components updated each second (listed as they go live, in no order).
    std::vector<Component*> eachSecond_;
    // Woken components waiting for the next updates, in no order; the updates take them into due_,
    // sorted by creation, and a wake during the walk for a component not yet reached joins due_.
    std::vector<Component*> woken_;
    std::vector<Component*> due_;
    // Listed components that stopped being live since the list was last tidied.
    size_t leftUpdaters_ = 0;
    // The wall clock's second in the previous frame, and whether this frame's differs.
    int64_t lastSecond_ = std::numeric_limits<int64_t>::min();
    bool secondChanged_ = false;
    // While the updates walk: the creation serial of the component updated last.
    bool walking_ = false;
    uint64_t walkedSerial_ = 0;
    // Components that went live and wait for their start, with the frame in which they went live.
    std::vector<std::pair<Ref<Component>, uint64_t>> startQueue_;
    // Components whose awake or enable waits for the end of a construction scope.
    std::vector<Ref<Component>> constructionQueue_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Camera*> cameras_;
};

}  // namespace engine

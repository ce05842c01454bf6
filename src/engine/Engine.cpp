#include "engine/Engine.hpp"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <string>
#include <unordered_set>

#include "engine/audio/AudioManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/PointerDispatch.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Screen.hpp"
#include "engine/scene/SpriteSheets.hpp"
#include "engine/scene/TemplateRegistry.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DeviceLocale.hpp"
#include "engine/services/Guard.hpp"
#include "engine/services/Log.hpp"
#include "engine/services/MainThreadQueue.hpp"
#include "engine/services/Random.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "engine/time/Scheduler.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/UiEventSystem.hpp"

namespace engine {
namespace {
// The engine of the running application (one at a time); other threads read it to post work.
std::atomic<Engine*> g_current{nullptr};
// Held while another thread posts to the current engine, and while an engine stops being current, so
// a post never reaches an engine that is going away.
std::mutex g_postMutex;

void makeCurrent(Engine* engine) {
    const std::scoped_lock lock(g_postMutex);
    g_current = engine;
}

void stopBeingCurrent(Engine* engine) {
    const std::scoped_lock lock(g_postMutex);
    Engine* self = engine;
    // Clears the pointer only if it still names this engine; one built later stays current.
    g_current.compare_exchange_strong(self, nullptr);
}
}  // namespace

Engine::Engine(const EngineConfig& config)
    : clock_(config.clock), store_(config.store), log_(config.log), switchedOff_(config.startUp.switchedOff) {
    scheduler_ = std::make_unique<Scheduler>(time_, *log_);
    routines_ = std::make_unique<RoutineRunner>(time_, *log_);
    tweens_ = std::make_unique<TweenManager>(time_, *log_);
    physics_ = std::make_unique<Physics2D>(*this);
    screen_ = std::make_unique<Screen>(config.startUp.screenWidth, config.startUp.screenHeight);
    input_ = std::make_unique<Input>();
    ui_ = std::make_unique<UiEventSystem>(*this);
    pointer_ = std::make_unique<PointerDispatch>(*this);
    audio_ = std::make_unique<AudioManager>(config.audioOutput, *log_);
    analytics_ = std::make_unique<Analytics>(*log_);
    mainThread_ = std::make_unique<MainThreadQueue>(*log_);
    random_ = std::make_unique<Random>(config.startUp.seed);
    templates_ = std::make_unique<TemplateRegistry>(*this);
    sprites_ = std::make_unique<SpriteSheets>();
    sortingLayers_ = std::make_unique<SortingLayers>();
    assets_ = std::make_unique<Assets>(config.startUp.assetsDir);
    persistent_ = std::make_unique<Scene>(*this, "Persistent");
    scenes_ = std::make_unique<SceneManager>(*this);
    language_ =
        config.startUp.language.empty() ? DeviceLocale::languageFromEnvironment() : config.startUp.language;
    languageAsked_ = !config.startUp.language.empty();
    desktop_ = config.desktop;
    makeCurrent(this);
}

Engine::~Engine() {
    // The scenes go while the members that destroyNow uses (scheduler_, routines_, log_) still
    // exist, and persistent_ before scenes_, which unloads it. Hooks that run meanwhile still find
    // the engine through current().
    scenes_->unloadAll();
    scenes_->unload(*persistent_);
    persistent_.reset();
    stopBeingCurrent(this);
}

void Engine::chooseFeature(std::string_view name, bool on) {
    if (on) {
        declined_.erase(std::string(name));
    } else {
        declined_.emplace(name);
    }
}

Engine* Engine::current() {
    return g_current;
}

bool Engine::postToMainThread(Action action) {
    const std::scoped_lock lock(g_postMutex);
    Engine* engine = g_current;
    if (engine == nullptr) return false;
    engine->mainThread_->post(std::move(action));
    return true;
}

void Engine::runFrame(double deltaSeconds) {
    // A failure that escapes the guards (the host catches it) still ends the frame.
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        FrameScope(const FrameScope&) = delete;
        FrameScope& operator=(const FrameScope&) = delete;
        ~FrameScope() { flag = false; }
    } scope(inFrame_);
    time_.advance(deltaSeconds);
    clock_->advance(deltaSeconds);
    const int64_t second = clock_->nowLocal().secondsSinceEpoch();
    // Any difference counts, so a clock set back also marks a new second. lastSecond_ starts at
    // the lowest value, so the first frame counts too.
    secondChanged_ = second != lastSecond_;
    lastSecond_ = second;
    mergePending();

    input_->beginFrame();
    ui_->process();
    pointer_->process();
    runStarts();
    runUpdates();
    scheduler_->run();
    routines_->run();
    tweens_->run();
    physics_->step();
    mainThread_->drain();
    runDestroys();
    scenes_->endOfFrame();

    if (quitRequested_ && !hasQuit_) quit();
}

void Engine::quit() {
    if (hasQuit_) return;
    hasQuit_ = true;
    mergePending();
    // What other threads handed over before the quit (a reward from the host) is done before the
    // components save, or it would be lost with the queue.
    mainThread_->drain();
    const std::vector<Component*> all = components_;
    for (Component* c : all) {
        if (!c->destroyed_ && c->awakened_)
            guarded(*log_, "onApplicationQuit", c, [c] { c->onApplicationQuit(); });
    }
}

void Engine::setPaused(bool paused) {
    mergePending();
    const std::vector<Component*> all = components_;
    for (Component* c : all) {
        if (c->live_) guarded(*log_, "onApplicationPause", c, [c, paused] { c->onApplicationPause(paused); });
    }
}

void Engine::setFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    mergePending();
    const std::vector<Component*> all = components_;
    for (Component* c : all) {
        if (c->live_)
            guarded(*log_, "onApplicationFocus", c, [c, focused] { c->onApplicationFocus(focused); });
    }
}

Camera* Engine::mainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

GameObject* Engine::find(std::string_view name) const {
    if (Scene* active = scenes_->active()) {
        if (GameObject* found = active->find(name)) return found;
    }
    return persistent_->find(name);
}

void Engine::keepAcrossScenes(GameObject& root) {
    if (root.parent() != nullptr || &root.scene() == persistent_.get()) return;
    Scene& from = root.scene();
    std::vector<GameObject*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i) {
        for (GameObject* c : subtree[i]->children())
            subtree.push_back(c);
    }
    for (GameObject* o : subtree)
        persistent_->adopt(from.release(*o));
    persistent_->addRoot(root);
}

void Engine::componentAttached(Component& component) {
    pendingComponents_.push_back(&component);
    refreshLive(component);
}

void Engine::refreshLive(Component& c) {
    if (c.destroyed_) return;
    if (constructionDepth_ > 0) {
        constructionQueue_.emplace_back(c);
        return;
    }
    GameObject& object = *c.object_;
    if (object.activeInHierarchy_ && !c.awakened_) {
        c.awakened_ = true;
        guarded(*log_, "awake", &c, [&c] { c.awake(); });
        if (c.destroyed_) return;
    }
    // Worked out after awake, which may have disabled the component or deactivated its object.
    const bool shouldLive = object.activeInHierarchy_ && c.enabled_ && c.awakened_;
    if (shouldLive && !c.live_) {
        c.live_ = true;
        becameLive(c);
        guarded(*log_, "onEnable", &c, [&c] { c.onEnable(); });
        // Going live twice before the start leaves two entries; runStarts starts the component at
        // the first and drops the second.
        if (!c.started_) startQueue_.emplace_back(Ref<Component>(c), time_.frame());
    } else if (!shouldLive && c.live_) {
        c.live_ = false;
        // It stays in its update list until joinUpdates, since that list may be being walked now;
        // the count says there is something to tidy.
        if (c.listed_) ++leftUpdaters_;
        guarded(*log_, "onDisable", &c, [&c] { c.onDisable(); });
        if (!object.activeInHierarchy_) routines_->stopAll(c);
    }
}

// Only the outermost scope gets past the count. The queue is swapped out first because an awake
// may open a scope of its own, which would change constructionQueue_ during the walk.
void Engine::endConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<Ref<Component>> queue;
    queue.swap(constructionQueue_);
    for (const Ref<Component>& ref : queue) {
        if (Component* c = ref.get()) refreshLive(*c);
    }
}

void Engine::mergePending() {
    for (Component* c : pendingComponents_) {
        if (!c->destroyed_) components_.push_back(c);
    }
    pendingComponents_.clear();
}

void Engine::runStarts() {
    // A start may make components that join the queue (and move it): work by index, copy what is needed.
    const size_t count = startQueue_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = startQueue_[i].first.get();
        // A component that went live in frame 7 is skipped while the frame is 7 and started in
        // frame 8.
        if (c == nullptr || startQueue_[i].second >= time_.frame()) continue;
        // The entry is used up even if the component is not live now, since going live again
        // queues a new one.
        startQueue_[i].first.reset();
        if (c->live_ && !c->started_ && !c->object_->destroyRequested_) {
            c->started_ = true;
            guarded(*log_, "start", c, [c] { c->start(); });
        }
    }
    std::erase_if(startQueue_, [](const auto& e) { return !e.first.alive(); });
}

namespace {

// An object rather than a function, so that the sorts and merges below inline it.
constexpr auto byCreation = [](const Component* a, const Component* b) { return a->serial() < b->serial(); };

}  // namespace

// Every-frame components wait in joining_, while the other two kinds are woken for their first
// update. One that left and came back before the lists were tidied still has listed_ set, so it is
// not entered twice.
void Engine::becameLive(Component& c) {
    if (!c.updates_) return;
    // Whatever it follows may have moved while it was not live.
    if (c.rate_ != UpdateRate::EveryFrame) wake(c);
    if (c.rate_ == UpdateRate::WhenWoken || c.listed_) return;
    c.listed_ = true;
    (c.rate_ == UpdateRate::EveryFrame ? joining_ : eachSecond_).push_back(&c);
}

// wakeQueued_ keeps a component from being queued twice. With the walk at serial 12, a wake for 15
// goes into due_ and is served in this walk, while one for 12 or 9 goes to woken_ for the next.
// Entries already taken have serials up to 12, so the insertion never falls before the walk's
// index.
void Engine::wake(Component& c) {
    if (!c.updates_ || c.rate_ == UpdateRate::EveryFrame || c.wakeQueued_ || c.destroyed_) return;
    // Not reached yet by the running walk: later in it, where its creation puts it.
    if (walking_ && c.serial_ > walkedSerial_) {
        due_.insert(std::upper_bound(due_.begin(), due_.end(), &c, byCreation), &c);
        c.wakeQueued_ = true;
        return;
    }
    requeue(c);
}

// Queues without wake's check of the walk. runUpdates needs this for a component that has not
// started: walkedSerial_ still names the one before it, so wake would put it back into due_ and
// the walk would take it again without end.
void Engine::requeue(Component& c) {
    woken_.push_back(&c);
    c.wakeQueued_ = true;
}

size_t Engine::eachSecondCount() const {
    return static_cast<size_t>(
        std::count_if(eachSecond_.begin(), eachSecond_.end(), [](const Component* c) { return c->live_; }));
}

void Engine::joinUpdates() {
    if (leftUpdaters_ > 0) {
        // Also clears listed_ on an entry that goes, so that becameLive can enter it again later.
        const auto leaves = [](Component* c) {
            if (c->live_) return false;
            c->listed_ = false;
            return true;
        };
        std::erase_if(updaters_, leaves);
        std::erase_if(joining_, leaves);
        std::erase_if(eachSecond_, leaves);
        leftUpdaters_ = 0;
    }
    if (joining_.empty()) return;
    // joining_ is in the order of going live. With serials 2, 9 in updaters_ and 7, 4 joining, the
    // sort gives 4, 7 and the merge 2, 4, 7, 9.
    std::sort(joining_.begin(), joining_.end(), byCreation);
    updatersScratch_.clear();
    std::merge(updaters_.begin(), updaters_.end(), joining_.begin(), joining_.end(),
               std::back_inserter(updatersScratch_), byCreation);
    updaters_.swap(updatersScratch_);
    joining_.clear();
}

void Engine::collectDue() {
    if (secondChanged_) {
        for (Component* c : eachSecond_) {
            // A component already woken is passed over, so a wake and a new second together give
            // one update.
            if (c->live_ && !c->wakeQueued_) requeue(*c);
        }
    }
    // The two lists trade buffers, so a steady frame allocates nothing.
    due_.swap(woken_);
    // Those that wake themselves in their updates come in creation order already.
    if (!std::is_sorted(due_.begin(), due_.end(), byCreation))
        std::sort(due_.begin(), due_.end(), byCreation);
}

void Engine::runUpdates() {
    // Only the live components updated every frame, and those due, are walked, merged in creation
    // order; components that go live meanwhile wait in joining_, so updaters_ stays as it is. A wake
    // during the walk may insert into due_ beyond the walk's place: it is walked by index.
    joinUpdates();
    collectDue();
    walking_ = true;
    walkedSerial_ = 0;
    size_t each = 0;
    size_t due = 0;
    while (each < updaters_.size() || due < due_.size()) {
        Component* c = nullptr;
        if (due < due_.size() && (each == updaters_.size() || byCreation(due_[due], updaters_[each]))) {
            c = due_[due++];
            // Cleared before the update, so a wake the component gives itself there is queued for
            // the next frame.
            c->wakeQueued_ = false;
            // Live but not started yet (it went live in this frame): its first update comes next frame.
            if (c->live_ && !c->started_ && !c->doomed_) requeue(*c);
        } else {
            c = updaters_[each++];
        }
        walkedSerial_ = c->serial_;
        // A wake that finds its component not live is used up here; becameLive wakes it again.
        if (!c->live_ || !c->started_ || c->doomed_) continue;
        guarded(*log_, "update", c, [c] { c->update(); });
    }
    walking_ = false;
    // collectDue swaps this list with woken_, which must start out empty.
    due_.clear();
}

void Engine::requestDestroy(GameObject& object) {
    if (object.destroyRequested_) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyRequested_ = true;
        for (const auto& c : o->components_)
            c->doomed_ = true;
        for (GameObject* c : o->children_)
            stack.push_back(c);
    }
    destroyQueue_.push_back(&object);
}

// Hooks run by destroyNow may request more destroys; these land in the emptied queue and are
// handled in the same frame.
void Engine::runDestroys() {
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue_);
        destroyNow(std::move(batch));
    }
}

void Engine::destroyNow(std::vector<GameObject*> roots) {
    // A root whose ancestor is destroyed too goes with the ancestor's subtree.
    std::erase_if(roots,
                  [](GameObject* o) { return o->parent_ != nullptr && o->parent_->destroyRequested_; });
    std::vector<GameObject*> all;
    for (GameObject* root : roots) {
        const size_t first = all.size();
        all.push_back(root);
        for (size_t i = first; i < all.size(); ++i) {
            for (GameObject* c : all[i]->children_)
                all.push_back(c);
        }
    }
    for (GameObject* o : all) {
        // By index: a hook may still add a component to the object it is leaving.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            if (c->live_) {
                c->live_ = false;
                guarded(*log_, "onDisable", c, [c] { c->onDisable(); });
            }
            if (c->awakened_) guarded(*log_, "onDestroy", c, [c] { c->onDestroy(); });
            c->destroyed_ = true;
            scheduler_->cancelAll(*c);
            routines_->stopAll(*c);
        }
    }
    for (GameObject* root : roots) {
        if (root->parent_ != nullptr) {
            std::erase(root->parent_->children_, root);
            root->parent_ = nullptr;
        } else {
            root->scene_->removeRoot(*root);
        }
    }
    const auto destroyed = [](const Component* c) { return c->destroyed_; };
    std::erase_if(components_, destroyed);
    std::erase_if(pendingComponents_, destroyed);
    std::erase_if(updaters_, destroyed);
    std::erase_if(joining_, destroyed);
    std::erase_if(eachSecond_, destroyed);
    std::erase_if(woken_, destroyed);
    // Freed in one pass over each scene's objects: a whole scene unloading stays linear in its size.
    std::unordered_set<const GameObject*> gone(all.begin(), all.end());
    std::vector<Scene*> scenes;
    for (GameObject* o : all) {
        o->children_.clear();
        if (std::find(scenes.begin(), scenes.end(), o->scene_) == scenes.end()) scenes.push_back(o->scene_);
    }
    for (Scene* scene : scenes)
        scene->releaseAll(gone);
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Action.hpp"
#include "engine/core/Living.hpp"
#include "engine/time/Routine.hpp"

namespace engine {

class ContactArea;
class Engine;
class GameObject;
class Transform;

// When a live component's update() runs (the rule in Engine.hpp). A component whose update only
// follows the wall clock's seconds, or only what it is told, costs a frame nothing in between.
enum class UpdateRate : uint8_t {
    EveryFrame,
    // On the first frame it is live, on frames in which the wall clock's second changed, and when woken.
    EachSecond,
    // On the first frame it is live and when woken.
    WhenWoken,
};

// Behaviour attached to an object. The engine calls the hooks below; a component overrides the ones it
// needs. Hooks run on the main thread only, in the fixed frame order documented in Engine.hpp.
class Component : public Living {
  public:
    Component() = default;
    virtual ~Component();

    [[nodiscard]] GameObject& gameObject() const { return *object_; }
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] Engine& engine() const { return *engine_; }
    [[nodiscard]] const std::string& objectName() const;
    [[nodiscard]] uint64_t serial() const { return serial_; }

    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // True between onEnable and onDisable: the component is enabled on an object active in the hierarchy.
    [[nodiscard]] bool isActiveAndEnabled() const { return live_; }

    [[nodiscard]] UpdateRate updateRate() const { return rate_; }
    // Something the update follows has changed: the component updates once more at the next updates
    // of a frame, even within the same wall-clock second. Nothing to do for one updated every frame.
    void wake();

    // Lifecycle: awake once when first active, onEnable/onDisable with activity, start once before the
    // first update, update every frame (or at the rate set with setUpdateRate), onDestroy when the
    // object is destroyed. A class that does not override update() costs the frame nothing.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Pointer on this object's contact area: pressed on it, dragged while held, released (wherever the
    // release happens), and released over the same object.
    virtual void onMouseDown() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}
    virtual void onMouseUpAsButton() {}

    // Trigger contacts between a moving body and another contact area.
    virtual void onTriggerEnter(ContactArea& /*other*/) {}
    virtual void onTriggerStay(ContactArea& /*other*/) {}
    virtual void onTriggerExit(ContactArea& /*other*/) {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    // Named operations: delayed and repeating calls and completion hooks refer to work by name.
    void bindOperation(std::string name, Action operation);
    [[nodiscard]] bool hasOperation(std::string_view name) const;
    // Runs the named operation now; false (and a logged error) when there is none.
    bool runOperation(std::string_view name);

    void invoke(std::string_view name, double delaySeconds);
    void invokeRepeating(std::string_view name, double delaySeconds, double intervalSeconds);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    [[nodiscard]] bool isInvoking(std::string_view name) const;

    // Routines run their first step at once and resume after each wait; they end with the component
    // or when its object is deactivated.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

  protected:
    // Set in the constructor; the engine takes it when the component goes live.
    void setUpdateRate(UpdateRate rate) { rate_ = rate; }

  private:
    friend class Engine;
    friend class GameObject;

    GameObject* object_ = nullptr;
    // Kept at hand: game code reaches the clock and the services through it every frame.
    Engine* engine_ = nullptr;
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awakened_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Its object's destroy was asked for: it takes no further part in the frame.
    bool doomed_ = false;
    // The component's class overrides update(): only such components are walked every frame.
    bool updates_ = false;
    // In the engine's update list, or waiting to join it.
    bool listed_ = false;
    UpdateRate rate_ = UpdateRate::EveryFrame;
    // Woken: waiting in the engine's list for its next update.
    bool wakeQueued_ = false;
    std::vector<std::pair<std::string, Action>> operations_;
};

}  // namespace engine

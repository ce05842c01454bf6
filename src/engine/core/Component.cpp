/*
 * Holds a component's named operations and hands its other requests to the engine: activity and
 * wakes to the engine itself, delayed calls to the scheduler, routines to their runner. The engine
 * and object pointers are filled in when the component is attached, so apart from wake and the
 * operation table's bind and lookup, these methods need an attached component.
 */
#include "engine/core/Component.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Log.hpp"
#include "engine/time/RoutineRunner.hpp"
#include "engine/time/Scheduler.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}

const std::string& Component::objectName() const {
    return object_->name();
}

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is set before this call because the engine is given only the component, not the new
    // value.
    engine().refreshLive(*this);
}

void Component::wake() {
    // Before attachment there is no engine to tell, so a wake from a constructor does nothing.
    if (engine_ != nullptr) engine_->wake(*this);
}

void Component::bindOperation(std::string name, Action operation) {
    for (auto& [key, op] : operations_) {
        if (key == name) {
            // Rebinding replaces the entry in place, so a name occurs once and the searches below
            // can stop at the first match.
            op = std::move(operation);
            return;
        }
    }
    operations_.emplace_back(std::move(name), std::move(operation));
}

bool Component::hasOperation(std::string_view name) const {
    return std::any_of(operations_.begin(), operations_.end(),
                       [&](const auto& e) { return e.first == name; });
}

bool Component::runOperation(std::string_view name) {
    for (const auto& [key, op] : operations_) {
        // A name bound to an empty action counts as missing here, although hasOperation still
        // reports it.
        if (key == name && op) {
            const Action copy = op;  // the operation may rebind itself
            copy();
            return true;
        }
    }
    engine().log().error("no operation named " + std::string(name) + " on " + objectName());
    return false;
}

void Component::invoke(std::string_view name, double delaySeconds) {
    // The interval of -1 marks a single call. It cannot be mistaken for a repeating one, because
    // invokeRepeating raises negative intervals to 0: -2 becomes 0.
    engine().scheduler().schedule(*this, name, delaySeconds, -1.0);
}

void Component::invokeRepeating(std::string_view name, double delaySeconds, double intervalSeconds) {
    engine().scheduler().schedule(*this, name, delaySeconds, std::max(0.0, intervalSeconds));
}

void Component::cancelInvoke(std::string_view name) {
    engine().scheduler().cancel(*this, name);
}

void Component::cancelInvoke() {
    engine().scheduler().cancelAll(*this);
}

bool Component::isInvoking(std::string_view name) const {
    return engine().scheduler().isScheduled(*this, name);
}

RoutineId Component::startRoutine(Routine routine) {
    // Only the object's activity is checked, so a disabled component on an active object can still
    // start a routine. The returned 0 tells the caller that none was started.
    if (!object_->activeInHierarchy()) {
        engine().log().warning("a routine cannot start on the inactive object " + objectName());
        return 0;
    }
    return engine().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    engine().routines().stop(id);
}

void Component::stopAllRoutines() {
    engine().routines().stopAll(*this);
}

}  // namespace engine

#include "engine/time/RoutineRunner.hpp"

#include <algorithm>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/services/Guard.hpp"
#include "engine/time/FrameTime.hpp"

namespace engine {

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

RoutineId RoutineRunner::start(Component& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return 0;
    handle.promise().time = &time_;
    Entry entry{Ref<Component>(owner), &owner, handle, nextId_++};
    // The first step runs now, as part of the caller's work.
    entries_.push_back(entry);
    const size_t index = entries_.size() - 1;
    const bool goesOn = resume(entry);
    Entry& after = entries_[index];
    if (!goesOn || after.stopRequested) {
        after.stopRequested = false;
        finish(after);
    }
    return entry.id;
}

bool RoutineRunner::resume(Entry& entry) {
    const Routine::Handle previous = current_;
    current_ = entry.handle;
    entry.handle.resume();
    current_ = previous;
    auto& promise = entry.handle.promise();
    // A failure inside the routine's body is kept by its promise and reported as the guard does.
    if (promise.error) {
        reportFailure(log_, "a routine", entry.owner.get(), promise.error);
        return false;
    }
    return !entry.handle.done();
}

bool RoutineRunner::wakes(const Entry& entry) const {
    const auto& p = entry.handle.promise();
    if (time_.frame() < p.wakeFrame) return false;
    if (p.until) return p.until();
    return time_.reached(p.wakeAt);
}

void RoutineRunner::finish(Entry& entry) {
    if (!entry.handle) return;
    if (entry.handle == current_) {
        entry.stopRequested = true;
        return;
    }
    entry.handle.destroy();
    entry.handle = {};
}

void RoutineRunner::stop(RoutineId id) {
    for (Entry& e : entries_) {
        if (e.id == id) finish(e);
    }
}

void RoutineRunner::stopAll(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.ownerAddress == &owner) finish(e);
    }
}

void RoutineRunner::run() {
    // Routines started while this runs are appended and wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!entries_[i].handle) continue;
        Component* owner = entries_[i].owner.get();
        if (owner == nullptr || !owner->gameObject().activeInHierarchy()) {
            finish(entries_[i]);
            continue;
        }
        // A wait's condition is game code too: a failing one ends its routine.
        bool ready = false;
        if (!guarded(log_, "the wait of a routine", owner, [&] { ready = wakes(entries_[i]); })) {
            finish(entries_[i]);
            continue;
        }
        if (!ready) continue;
        // The condition may have started routines and moved the list: read the entry again.
        Entry copy = entries_[i];
        const bool goesOn = resume(copy);
        // resume() may have appended entries and moved the vector, or asked for its own stop.
        Entry& after = entries_[i];
        if (!goesOn || after.stopRequested) {
            after.stopRequested = false;
            finish(after);
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine

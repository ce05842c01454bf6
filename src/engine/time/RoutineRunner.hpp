#pragma once

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/time/Routine.hpp"

namespace engine {

class Component;
class FrameTime;
class Log;

// Owns the running routines and resumes each one when its wait is over.
class RoutineRunner {
  public:
    RoutineRunner(const FrameTime& time, Log& log) : time_(time), log_(log) {}
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    void run();
    [[nodiscard]] size_t count() const { return entries_.size(); }

  private:
    struct Entry {
        Ref<Component> owner;
        const Component* ownerAddress;
        Routine::Handle handle;
        RoutineId id;
        bool stopRequested = false;
    };

    // Resumes the routine; false once it has finished (or failed).
    bool resume(Entry& entry);
    [[nodiscard]] bool wakes(const Entry& entry) const;
    void finish(Entry& entry);

    const FrameTime& time_;
    Log& log_;
    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    // The routine being resumed: stopping it from inside itself only marks it.
    Routine::Handle current_;
};

}  // namespace engine

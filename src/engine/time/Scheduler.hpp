#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"

namespace engine {

class Component;
class FrameTime;
class Log;

// Delayed and repeating calls of a component's named operations (invoke, invokeRepeating).
class Scheduler {
  public:
    Scheduler(const FrameTime& time, Log& log) : time_(time), log_(log) {}

    // A negative interval schedules a single call.
    void schedule(Component& owner, std::string_view name, double delaySeconds, double intervalSeconds);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    [[nodiscard]] bool isScheduled(const Component& owner, std::string_view name) const;
    // Runs every call that is due, earliest first; calls scheduled meanwhile wait for the next frame.
    void run();
    [[nodiscard]] size_t count() const { return entries_.size(); }

  private:
    struct Entry {
        Ref<Component> owner;
        const Component* ownerAddress;
        std::string name;
        double due;
        double interval;
        uint64_t sequence;
        uint64_t createdFrame;
        bool cancelled;
    };

    const FrameTime& time_;
    Log& log_;
    std::vector<Entry> entries_;
    // The due entries of one run, kept to spare an allocation a frame.
    std::vector<size_t> due_;
    uint64_t nextSequence_ = 0;
};

}  // namespace engine

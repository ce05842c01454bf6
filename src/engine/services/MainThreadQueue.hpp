#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/core/Action.hpp"

namespace engine {

class Log;

// Work that any thread may hand to the main thread; the frame loop runs it in order, each action
// through the guard. Two lists take turns (one filling, one running), so a drain allocates nothing
// once they have grown to the usual amount of work.
class MainThreadQueue {
  public:
    explicit MainThreadQueue(Log& log) : log_(log) {}
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void post(Action action);
    // Runs what was queued before this call; work queued meanwhile waits for the next drain.
    void drain();
    [[nodiscard]] size_t pending() const;

  private:
    Log& log_;
    mutable std::mutex mutex_;
    std::vector<Action> queue_;
    // Only the draining thread touches these.
    std::vector<Action> running_;
    bool draining_ = false;
};

}  // namespace engine

#pragma once

#include <deque>
#include <mutex>

#include "engine/core/Action.hpp"

namespace engine {

// Work that any thread may hand to the main thread; the frame loop runs it in order.
class MainThreadQueue {
public:
    void post(Action action);
    // Runs what was queued before this call; work queued meanwhile waits for the next frame.
    void drain();
    [[nodiscard]] size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::deque<Action> queue_;
};

}  // namespace engine

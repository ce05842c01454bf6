#include "engine/services/MainThreadQueue.hpp"

#include <utility>

#include "engine/services/Guard.hpp"

namespace engine {

void MainThreadQueue::post(Action action) {
    if (!action) return;
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(action));
}

void MainThreadQueue::drain() {
    // An action that drains again runs nothing: the outer drain is still walking its list.
    if (draining_) return;
    {
        const std::scoped_lock lock(mutex_);
        if (queue_.empty()) return;
        running_.swap(queue_);
    }
    draining_ = true;
    for (Action& action : running_)
        guarded(log_, "a main-thread action", nullptr, action);
    running_.clear();
    draining_ = false;
}

size_t MainThreadQueue::pending() const {
    const std::scoped_lock lock(mutex_);
    return queue_.size();
}

}  // namespace engine

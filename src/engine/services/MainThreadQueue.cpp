#include "engine/services/MainThreadQueue.hpp"

#include <utility>

namespace engine {

void MainThreadQueue::post(Action action) {
    if (!action) return;
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(action));
}

void MainThreadQueue::drain() {
    std::deque<Action> batch;
    {
        const std::scoped_lock lock(mutex_);
        batch.swap(queue_);
    }
    for (Action& action : batch) action();
}

size_t MainThreadQueue::pending() const {
    const std::scoped_lock lock(mutex_);
    return queue_.size();
}

}  // namespace engine

/*
 * Each awaiter stores its wake rule in the promise, and RoutineRunner reads it on later frames.
 */
#include "engine/time/Routine.hpp"

#include "engine/time/FrameTime.hpp"

namespace engine {

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    auto& p = handle.promise();
    // RoutineRunner::wakes prefers a condition over the time, so one left by an earlier WaitUntil
    // has to go.
    p.until = nullptr;
    p.wakeFrame = p.time->frame() + 1;
    p.wakeAt = p.time->time() + seconds;
}

void NextFrame::await_suspend(Routine::Handle handle) const {
    auto& p = handle.promise();
    p.until = nullptr;
    p.wakeFrame = p.time->frame() + 1;
    p.wakeAt = p.time->time();
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
    auto& p = handle.promise();
    p.until = condition;
    p.wakeFrame = p.time->frame() + 1;
    p.wakeAt = p.time->time();
}

}  // namespace engine

#pragma once

#include <exception>
#include <utility>

namespace engine {

class Component;
class Log;

// Reports a failure caught on a call into game code: one log line with what was being done and on
// which object.
void reportFailure(Log& log, const char* what, const Component* on, const std::exception_ptr& error) noexcept;

// Every call from the engine into game code goes through here (lifecycle hooks, pointer and interface
// events, trigger contacts, delayed calls, routines, tweens, the main-thread queue): a failure is
// logged and the caller goes on, so one failing component never stops the frame. True when the call
// went well. `on` is the component called, or nullptr.
template <class Fn>
bool guarded(Log& log, const char* what, const Component* on, Fn&& fn) noexcept {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        reportFailure(log, what, on, std::current_exception());
        return false;
    }
}

}  // namespace engine

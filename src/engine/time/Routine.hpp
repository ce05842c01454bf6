#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class FrameTime;

using RoutineId = uint64_t;

// A routine that runs over several frames: a coroutine that waits with
//   co_await WaitSeconds{120};   co_await NextFrame{};   co_await WaitUntil{[&] { return done; }};
// Started through Component::startRoutine, which runs its first step at once.
class Routine {
  public:
    struct promise_type {
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        const FrameTime* time = nullptr;
        double wakeAt = 0.0;
        uint64_t wakeFrame = 0;
        std::function<bool()> until;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    [[nodiscard]] Handle release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

// Resume once the game time has moved on by `seconds` from the moment of waiting.
struct WaitSeconds {
    double seconds = 0.0;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resume in the next frame.
struct NextFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Resume in the first frame in which the condition holds.
// GCC 12 destroys a temporary awaiter twice when its routine is stopped while it waits: a condition
// that captures anything with a destructor of its own (a std::string, a shared_ptr) must then wait
// through a named awaiter (`WaitUntil wait{...}; co_await wait;`). Capturing `this` or references is safe.
struct WaitUntil {
    std::function<bool()> condition;
    [[nodiscard]] bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

}  // namespace engine

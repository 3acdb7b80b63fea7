#pragma once

#include <coroutine>
#include <utility>

namespace engine {

constexpr float kFixedStep = 0.02F;  // seconds

// What a routine can `co_await`.
struct Seconds {
    float seconds;  // 0 waits for the next frame
};
struct FixedStep {};

// A coroutine on the frame loop. Component::StartRoutine runs it up to its first wait; it ends early when that
// component's node is hidden or destroyed.
class Routine {
public:
    struct promise_type {
        bool waitsForFixedStep = false;
        float secondsLeft = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        static void unhandled_exception() { throw; }

        std::suspend_always await_transform(Seconds wait) {
            waitsForFixedStep = false;
            secondsLeft = wait.seconds;
            return {};
        }
        std::suspend_always await_transform(FixedStep) {
            waitsForFixedStep = true;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine

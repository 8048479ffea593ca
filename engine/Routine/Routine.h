// SPDX-License-Identifier: MIT
#pragma once

#include <coroutine>

namespace engine {

struct RoutineTask;

// A cooperative routine: a C++20 coroutine that returns engine::Routine and awaits NextFrame,
// Seconds, SecondsRealtime, Until or another Routine. It runs only once started through
// Routines::Start on a component, whose object it then lives and dies with.
//
// Take parameters by value: the routine's frame outlives the caller's, so a reference or a view
// parameter dangles after the first await. After each await, read the world again through handles.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it inside the awaiting one, at once, and resumes the caller when it
    // has ended; stopping the caller stops it too.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

    // For the scheduler: gives up the coroutine without destroying it.
    Handle Release() noexcept;

private:
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

struct Routine::promise_type {
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    // Suspended at creation: nothing runs until the routine is started or awaited.
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // A throwing step ends the whole routine with a log line; nothing escapes into the frame loop.
    void unhandled_exception() noexcept;

    std::coroutine_handle<promise_type> caller; // the routine awaiting this one, if any
    RoutineTask* task = nullptr;                // set when started or awaited
};

} // namespace engine

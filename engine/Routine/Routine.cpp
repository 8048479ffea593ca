// SPDX-License-Identifier: MIT
#include "engine/Routine/Routine.h"

#include "base/Log.h"
#include "engine/Routine/RoutineTask.h"

#include <exception>
#include <utility>

namespace engine {

// Passes ownership of coroutine frames between Routine objects, and control along a chain of
// awaiting routines. Awaiting links the inner promise to its caller and task; finishing hands
// control back one link, with the task's current kept in step.
Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr))
{
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, nullptr);
    }
    return *this;
}

Routine::~Routine()
{
    if (handle) {
        handle.destroy();
    }
}

Routine::Handle Routine::Release() noexcept
{
    return std::exchange(handle, nullptr);
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept
{
    promise_type& promise = handle.promise();
    promise.caller = caller;
    promise.task = caller.promise().task;
    promise.task->current = handle;
    // Returning the handle resumes the awaited routine directly, within the same step.
    return handle;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle finished) noexcept
{
    promise_type& promise = finished.promise();
    // After a failure the caller stays suspended; control returns to Routines::Step, which sees
    // failed and destroys the chain from its root.
    if (promise.caller && !promise.task->failed) {
        promise.task->current = promise.caller;
        return promise.caller;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept
{
    try {
        // Rethrown only to sort the exception by type.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Routine: a routine step threw \"{}\"; the routine ends", error.what());
    } catch (...) {
        Log::Error("Routine: a routine step threw; the routine ends");
    }
    if (task != nullptr) {
        task->failed = true;
    }
}

} // namespace engine

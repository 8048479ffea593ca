// SPDX-License-Identifier: MIT
#include "engine/Core/Dispatcher.h"

namespace engine {

// Collects closures under one mutex and runs them in posting order when drained.
std::mutex& Dispatcher::Lock()
{
    static std::mutex lock;
    return lock;
}

std::vector<std::function<void()>>& Dispatcher::Queue()
{
    static std::vector<std::function<void()>> queue;
    return queue;
}

void Dispatcher::Post(std::function<void()> work)
{
    if (!work) {
        return;
    }
    std::lock_guard guard(Lock());
    Queue().push_back(std::move(work));
}

void Dispatcher::Drain()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard guard(Lock());
        // Only the swap holds the lock. Work runs after its release, so it can call Post without
        // deadlocking on the non-recursive mutex.
        batch.swap(Queue());
    }
    for (auto& work : batch) {
        work();
    }
}

void Dispatcher::Clear()
{
    std::lock_guard guard(Lock());
    Queue().clear();
}

} // namespace engine

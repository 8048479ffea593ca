// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The main thread's queue of work. Post may be called from any thread (a library callback, a worker);
// the application drains the queue once per frame, right after input, so queued work always runs on the
// main thread between frames' phases. Work posted while draining runs on the next frame.
class Dispatcher {
public:
    static void Post(std::function<void()> work);
    // Runs what was queued before the call began. Main thread only.
    static void Drain();
    static void Clear();

private:
    static std::mutex& Lock();
    static std::vector<std::function<void()>>& Queue();
};

} // namespace engine

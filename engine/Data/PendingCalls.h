// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

namespace engine {

// Work handed to the next Poll of the service that owns it, so a completion always arrives on a later
// frame, on the main thread, never inside the call that asked for it.
class PendingCalls {
public:
    void Post(std::function<void()> call) { calls.push_back(std::move(call)); }

    // Runs what was posted before this call; calls posted while running wait for the next one.
    void RunAll()
    {
        std::vector<std::function<void()>> due;
        due.swap(calls);
        for (auto& call : due) {
            call();
        }
    }

    bool empty() const { return calls.empty(); }

private:
    std::vector<std::function<void()>> calls;
};

} // namespace engine

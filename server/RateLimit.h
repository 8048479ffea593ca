// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

// At most `count` uses per key in any span of `window` (a sliding window). Kept in memory: a restart
// forgets it, which only an operator can cause. Safe to call from any thread.
class RateLimit {
public:
    using Clock = std::chrono::steady_clock;

    RateLimit(std::size_t count, std::chrono::seconds window);

    // Takes one use for the key; false, taking nothing, when the key has used up its window.
    bool Take(const std::string& key, Clock::time_point now = Clock::now());

private:
    // Drops keys whose every use has left the window, so the map stays the size of recent traffic.
    void Sweep(Clock::time_point now);

    std::size_t count;
    Clock::duration window;
    std::mutex lock;
    std::unordered_map<std::string, std::deque<Clock::time_point>> uses;
    std::size_t takesSinceSweep = 0;
};

} // namespace backend

// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace backend {

class Transaction;

// At most `count` uses per key in any span of `window` (a sliding window), counted in the database so
// that every server sharing it agrees, and a restart forgets nothing. A Take runs in the caller's
// transaction and holds the key's row until that ends, so two requests counting one key at once (on two
// servers, say) count one after the other. A use counts once the caller's transaction commits.
class RateLimit {
public:
    using Clock = std::chrono::system_clock;

    // The name keeps this limit's keys apart from the other limits' in the shared table.
    RateLimit(std::string name, std::size_t count, std::chrono::seconds window);

    // Takes one use for the key; false, taking nothing, when the key has used up its window.
    bool Take(Transaction& transaction, const std::string& key, Clock::time_point now = Clock::now());

private:
    // Drops uses that have left the window and keys without uses, so the tables stay the size of
    // recent traffic.
    void Sweep(Transaction& transaction, std::int64_t before);

    std::string name;
    std::int64_t count;
    std::int64_t windowMs;
    std::atomic<std::size_t> takesSinceSweep{0};
};

} // namespace backend

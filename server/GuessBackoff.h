// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace backend {

class Transaction;

// Slows down guessing of a secret that is checked against every account at once (the password reset
// by code alone), where no single account's tries can count the misses. Each try is counted up front,
// so many tries sent at once cannot pass before the first miss is known, and handed back when it hits.
// Two allowances must both have room:
// - per client address: a few free misses, then a wait before the next try that doubles with every
//   further miss, up to a day; an address without misses for a day starts afresh;
// - over all addresses: a bucket of tries that refills slowly, so many addresses together still get
//   only a few thousand tries a day against a space of a billion codes.
// Kept in the database, so every server sharing it counts the same misses; each call runs in the
// caller's transaction and holds the rows it reads (the shared allowance first, then the address) until
// that ends. A try or a refund counts once the caller's transaction commits.
class GuessBackoff {
public:
    using Clock = std::chrono::system_clock;

    struct Rules {
        int freeMisses = 5;
        Clock::duration firstWait = std::chrono::seconds(1);
        Clock::duration longestWait = std::chrono::hours(24);
        Clock::duration forgetAfter = std::chrono::hours(24);
        double globalTries = 50;
        Clock::duration globalRefill = std::chrono::seconds(30);
    };

    GuessBackoff();
    explicit GuessBackoff(Rules rules);

    // Takes a try for the address; false when it must wait (or every address must).
    bool Admit(Transaction& transaction, const std::string& address, Clock::time_point now = Clock::now());
    // The admitted try was not a miss: it is given back.
    void Refund(Transaction& transaction, const std::string& address, Clock::time_point now = Clock::now());

private:
    // Times in milliseconds of the system clock, which every server shares.
    struct Address {
        std::int64_t misses = 0;
        std::int64_t last = 0;
        std::int64_t waitUntil = 0;
    };
    // The allowance over all addresses, in thousandths of a try.
    struct Pool {
        std::int64_t triesMilli = 0;
        std::int64_t refilledAt = 0;
    };

    std::int64_t WaitAfter(std::int64_t misses) const;
    Pool LockPool(Transaction& transaction, std::int64_t now) const;
    void Store(Transaction& transaction, const Pool& pool) const;
    static Address LockAddress(Transaction& transaction, const std::string& address);
    static void Store(Transaction& transaction, const std::string& address, const Address& state);
    void Refill(Pool& pool, std::int64_t now) const;
    void Sweep(Transaction& transaction, std::int64_t now) const;

    Rules rules;
    std::atomic<int> admitsSinceSweep{0};
};

} // namespace backend

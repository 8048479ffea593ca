// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

// Slows down guessing of a secret that is checked against every account at once (the password reset
// by code alone), where no single account's tries can count the misses. Each try is counted up front,
// so many tries sent at once cannot pass before the first miss is known, and handed back when it hits.
// Two allowances must both have room:
// - per client address: a few free misses, then a wait before the next try that doubles with every
//   further miss, up to a day; an address without misses for a day starts afresh;
// - over all addresses: a bucket of tries that refills slowly, so many addresses together still get
//   only a few thousand tries a day against a space of a billion codes.
// Kept in memory; safe to call from any thread.
class GuessBackoff {
public:
    using Clock = std::chrono::steady_clock;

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
    bool Admit(const std::string& address, Clock::time_point now = Clock::now());
    // The admitted try was not a miss: it is given back.
    void Refund(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Address {
        int misses = 0;
        Clock::time_point last{};
        Clock::time_point waitUntil{};
    };

    Clock::duration WaitAfter(int misses) const;
    void Refill(Clock::time_point now);
    void Sweep(Clock::time_point now);

    Rules rules;
    std::mutex lock;
    std::unordered_map<std::string, Address> addresses;
    double globalLeft;
    Clock::time_point refilledAt;
    int admitsSinceSweep = 0;
};

} // namespace backend

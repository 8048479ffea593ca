// SPDX-License-Identifier: MIT
#include "server/GuessBackoff.h"

#include <algorithm>

namespace backend {
namespace {

constexpr int admitsBetweenSweeps = 4096;

} // namespace

GuessBackoff::GuessBackoff() : GuessBackoff(Rules{}) {}

GuessBackoff::GuessBackoff(Rules backoffRules)
    : rules(backoffRules), globalLeft(backoffRules.globalTries), refilledAt(Clock::now())
{
}

GuessBackoff::Clock::duration GuessBackoff::WaitAfter(int misses) const
{
    int beyond = misses - rules.freeMisses;
    if (beyond <= 0) {
        return Clock::duration::zero();
    }
    Clock::duration wait = rules.firstWait;
    for (int i = 1; i < beyond && wait < rules.longestWait; ++i) {
        wait *= 2;
    }
    return std::min(wait, rules.longestWait);
}

void GuessBackoff::Refill(Clock::time_point now)
{
    if (now <= refilledAt) {
        return;
    }
    double gained = std::chrono::duration<double>(now - refilledAt) / rules.globalRefill;
    globalLeft = std::min(rules.globalTries, globalLeft + gained);
    refilledAt = now;
}

bool GuessBackoff::Admit(const std::string& key, Clock::time_point now)
{
    std::lock_guard<std::mutex> guard(lock);
    if (++admitsSinceSweep >= admitsBetweenSweeps) {
        Sweep(now);
    }
    Address& address = addresses[key];
    if (address.misses > 0 && now - address.last >= rules.forgetAfter && now >= address.waitUntil) {
        address = Address{};
    }
    if (now < address.waitUntil) {
        return false;
    }
    Refill(now);
    if (globalLeft < 1) {
        return false;
    }
    globalLeft -= 1;
    ++address.misses;
    address.last = now;
    address.waitUntil = now + WaitAfter(address.misses);
    return true;
}

void GuessBackoff::Refund(const std::string& key, Clock::time_point now)
{
    std::lock_guard<std::mutex> guard(lock);
    Refill(now);
    globalLeft = std::min(rules.globalTries, globalLeft + 1);
    auto found = addresses.find(key);
    if (found == addresses.end() || found->second.misses == 0) {
        return;
    }
    Address& address = found->second;
    --address.misses;
    address.waitUntil = address.last + WaitAfter(address.misses);
}

void GuessBackoff::Sweep(Clock::time_point now)
{
    admitsSinceSweep = 0;
    for (auto entry = addresses.begin(); entry != addresses.end();) {
        const Address& address = entry->second;
        if (now - address.last >= rules.forgetAfter && now >= address.waitUntil) {
            entry = addresses.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace backend

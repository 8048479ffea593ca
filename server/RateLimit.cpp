// SPDX-License-Identifier: MIT
#include "server/RateLimit.h"

namespace backend {
namespace {

constexpr std::size_t takesBetweenSweeps = 4096;

} // namespace

RateLimit::RateLimit(std::size_t limit, std::chrono::seconds span) : count(limit), window(span) {}

bool RateLimit::Take(const std::string& key, Clock::time_point now)
{
    std::lock_guard<std::mutex> guard(lock);
    if (++takesSinceSweep >= takesBetweenSweeps) {
        Sweep(now);
    }
    std::deque<Clock::time_point>& times = uses[key];
    while (!times.empty() && now - times.front() >= window) {
        times.pop_front();
    }
    if (times.size() >= count) {
        return false;
    }
    times.push_back(now);
    return true;
}

void RateLimit::Sweep(Clock::time_point now)
{
    takesSinceSweep = 0;
    for (auto entry = uses.begin(); entry != uses.end();) {
        if (entry->second.empty() || now - entry->second.back() >= window) {
            entry = uses.erase(entry);
        } else {
            ++entry;
        }
    }
}

} // namespace backend

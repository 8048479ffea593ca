// SPDX-License-Identifier: MIT
#pragma once

#include "base/Log.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

// Keeps the game's log lines, as they are also written to the log as before, so a script can wait for
// one. A match uses up the lines up to it: the next wait looks only at lines that came after. The
// script's own lines ("Script: ...") are not kept, so a wait never matches its own echo. Installs
// itself as the log's sink while it lives and puts the previous one back after.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // Whether a kept line at or after scanned matches pattern (ECMAScript); scanned moves past the
    // lines looked at, so each line is matched against a pattern once. On a match, the lines up to it
    // are dropped and scanned goes back to zero.
    bool Consume(std::string_view pattern, std::size_t& scanned);

private:
    void Keep(std::string_view line);

    std::mutex lock;
    std::deque<std::string> lines;
    Log::Sink previous;
};

} // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/Script/LogWatch.h"

#include "engine/Platform/Regex.h"

namespace engine {
namespace {

// A script that never waits on the log must not make a long run grow without end.
constexpr std::size_t keptLines = 10000;

} // namespace

LogWatch::LogWatch()
{
    // SetSink hands back the sink it replaces. An empty one stands for the default, which the
    // lambda then has to call itself or the line would be lost.
    previous = Log::SetSink([this](LogLevel level, std::string_view line) {
        if (previous) {
            previous(level, line);
        } else {
            Log::WriteToDefaultSink(level, line);
        }
        Keep(line);
    });
}

LogWatch::~LogWatch()
{
    Log::SetSink(std::move(previous));
}

void LogWatch::Keep(std::string_view line)
{
    if (line.starts_with("Script: ")) {
        return;
    }
    const std::lock_guard<std::mutex> guard(lock);
    lines.emplace_back(line);
    if (lines.size() > keptLines) {
        lines.pop_front();
    }
}

bool LogWatch::Consume(std::string_view pattern, std::size_t& scanned)
{
    // The lines not yet scanned are copied so that the regex runs without the lock and other
    // threads can log meanwhile.
    std::deque<std::string> fresh;
    {
        const std::lock_guard<std::mutex> guard(lock);
        scanned = std::min(scanned, lines.size());
        fresh.assign(lines.begin() + static_cast<std::ptrdiff_t>(scanned), lines.end());
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (Regex::IsMatch(fresh[i], pattern)) {
            const std::lock_guard<std::mutex> guard(lock);
            // With scanned at 4 and a match at i = 2, the first 7 lines go. The min keeps the
            // erase in range.
            const std::size_t used = std::min(lines.size(), scanned + i + 1);
            lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(used));
            scanned = 0;
            return true;
        }
    }
    // Counts just the copied lines, so one logged during the matching is looked at next time.
    scanned += fresh.size();
    return false;
}

} // namespace engine

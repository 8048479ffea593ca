// SPDX-License-Identifier: MIT
#include "engine/Platform/LocalClock.h"

#include <ctime>

namespace engine {
namespace {

LocalClock::Source& CurrentSource()
{
    static LocalClock::Source source;
    return source;
}

DateTime SystemNow()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second (60) would not be a valid DateTime; fold it into 59.
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

} // namespace

DateTime LocalClock::Now()
{
    return CurrentSource() ? CurrentSource()() : SystemNow();
}

LocalClock::Source LocalClock::SetSource(Source source)
{
    Source previous = std::move(CurrentSource());
    CurrentSource() = std::move(source);
    return previous;
}

} // namespace engine

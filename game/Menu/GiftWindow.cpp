// SPDX-License-Identifier: MIT
#include "game/Menu/GiftWindow.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>

namespace {

// A window is at least an hour long: a zero or negative length would make every second its own window.
int WindowHours(int hours)
{
    return std::max(1, hours);
}

engine::DateTime HoursAfterMidnight(const engine::DateTime& day, int hours)
{
    engine::DateTime midnight = day;
    midnight.hour = 0;
    midnight.minute = 0;
    midnight.second = 0;
    return engine::DateTime::FromLocalSeconds(midnight.ToLocalSeconds() + std::chrono::hours(hours));
}

} // namespace

engine::DateTime GiftWindow::Start(const engine::DateTime& now, int hours)
{
    const int length = WindowHours(hours);
    return HoursAfterMidnight(now, length * (now.hour / length));
}

engine::DateTime GiftWindow::End(const engine::DateTime& now, int hours)
{
    const int length = WindowHours(hours);
    const bool onTheHour = now.minute == 0 && now.second == 0;
    // Past the hour, (hour + fraction) / length rounds up to the next whole window.
    const int windows = onTheHour ? (now.hour + length - 1) / length : now.hour / length + 1;
    return HoursAfterMidnight(now, length * windows);
}

std::string GiftWindow::Countdown(const engine::DateTime& now, const engine::DateTime& end)
{
    const auto left = end.ToLocalSeconds() - now.ToLocalSeconds();
    if (left.count() <= 0) {
        return "00:00:00";
    }
    const long long seconds = left.count();
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

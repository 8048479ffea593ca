// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <compare>

namespace engine {

// A local wall-clock date and time to the second, in the Gregorian calendar, without a time zone:
// what the game writes into saved texts and compares by day.
struct DateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

    bool valid() const;
    // 1 (1 January) to 366.
    int DayOfYear() const;

    // For arithmetic (minutes between two dates, adding a day). Local seconds carry no zone, so a
    // difference is wall-clock time.
    std::chrono::local_seconds ToLocalSeconds() const;
    static DateTime FromLocalSeconds(std::chrono::local_seconds seconds);
};

} // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/Platform/DateTime.h"

namespace engine {
namespace {

// Converts between separate calendar fields and chrono time points, leaving month lengths and leap
// years to chrono. The conversions from fields do no checking of their own, so callers test
// valid() first. For valid values ToLocalSeconds and FromLocalSeconds undo each other.
std::chrono::year_month_day Date(const DateTime& dateTime)
{
    return std::chrono::year_month_day{std::chrono::year{dateTime.year},
                                       std::chrono::month{static_cast<unsigned>(dateTime.month)},
                                       std::chrono::day{static_cast<unsigned>(dateTime.day)}};
}

} // namespace

bool DateTime::valid() const
{
    // The month and day ranges come first because Date() casts both to unsigned. ok() then refuses
    // days the month lacks, such as 30 February.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && Date(*this).ok() && hour >= 0 && hour < 24 &&
           minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int DateTime::DayOfYear() const
{
    using namespace std::chrono;
    local_days first{year_month_day{std::chrono::year{year}, January, std::chrono::day{1}}};
    // Days since 1 January, plus one: 1 February lies 31 days on and gives 32.
    return static_cast<int>((local_days{Date(*this)} - first).count()) + 1;
}

std::chrono::local_seconds DateTime::ToLocalSeconds() const
{
    using namespace std::chrono;
    return local_days{Date(*this)} + hours{hour} + minutes{minute} + seconds{second};
}

DateTime DateTime::FromLocalSeconds(std::chrono::local_seconds value)
{
    using namespace std::chrono;
    // Flooring keeps times before 1970 on the right day: -1 second gives day -1 with 86399 seconds
    // left, which is 31 December 1969, 23:59:59.
    local_days days = floor<std::chrono::days>(value);
    year_month_day date{days};
    hh_mm_ss time{value - days};
    return DateTime{static_cast<int>(date.year()),
                    static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())),
                    static_cast<int>(time.hours().count()),
                    static_cast<int>(time.minutes().count()),
                    static_cast<int>(time.seconds().count())};
}

} // namespace engine

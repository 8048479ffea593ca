// SPDX-License-Identifier: MIT
#include "game/Data/EventAsset.h"

#include <gtest/gtest.h>

namespace {

// Builds an event from days and months alone. A window has no year, so IsEvent has to fit it to
// the year of the moment it is asked about.
EventAsset Window(int fromDay, int fromMonth, int toDay, int toMonth)
{
    EventAsset event;
    event.name = "event_test";
    event.from = {fromDay, fromMonth};
    event.to = {toDay, toMonth};
    return event;
}

// A time left out means midnight, so At(2026, 11, 1) is the very first instant of that day, which
// the border cases rely on.
engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return engine::DateTime{year, month, day, hour, minute, second};
}

// One row of the table below: the window, the moment asked about and the expected answer. The text
// in "what" is printed when the row fails.
struct WindowCase {
    const char* what;
    EventAsset event;
    engine::DateTime now;
    bool on;
};

TEST(EventAsset, WindowsAtTheirBorders)
{
    // Three shapes of window: one inside a single year, one whose end month comes before its start
    // month and so runs over the new year, and one that starts on a day only leap years have.
    const EventAsset autumn = Window(20, 10, 1, 11);
    const EventAsset winter = Window(1, 12, 7, 1);
    const EventAsset leapStart = Window(29, 2, 10, 3);
    // The end is the midnight that opens the to day, itself included: with 1 November, 00:00:00 is
    // on and 00:00:01 is off. In 2026 a start on 29 February moves to 1 March. An impossible bound
    // turns the event off instead of rolling over: 31 April carried on to 1 May would make the 1
    // May row true.
    const WindowCase cases[] = {
        {"the first instant of the from day", autumn, At(2026, 10, 20), true},
        {"the last second before the from day", autumn, At(2026, 10, 19, 23, 59, 59), false},
        {"inside", autumn, At(2026, 10, 25, 12), true},
        {"the to day counts only at midnight", autumn, At(2026, 11, 1), true},
        {"one second into the to day", autumn, At(2026, 11, 1, 0, 0, 1), false},
        {"the rest of the to day", autumn, At(2026, 11, 1, 18), false},
        {"across the new year: December", winter, At(2026, 12, 15), true},
        {"across the new year: January", winter, At(2027, 1, 3), true},
        {"across the new year: after the end", winter, At(2027, 1, 10), false},
        {"across the new year: the day before", winter, At(2026, 11, 30, 23, 59, 59), false},
        {"across the new year: the first instant", winter, At(2026, 12, 1), true},
        {"a 29 February bound in a common year: 28 February", leapStart, At(2026, 2, 28, 23, 59, 59), false},
        {"a 29 February bound in a common year: 1 March", leapStart, At(2026, 3, 1), true},
        {"a 29 February bound in a leap year", leapStart, At(2028, 2, 29), true},
        {"a 29 February bound in a leap year: the day before", leapStart, At(2028, 2, 28, 12), false},
        {"a bound that is no calendar day", Window(31, 4, 10, 5), At(2026, 5, 1), false},
        {"a month outside the year", Window(1, 13, 10, 1), At(2026, 1, 5), false},
    };
    for (const WindowCase& test : cases) {
        EXPECT_EQ(test.event.IsEvent(test.now), test.on) << test.what;
    }
}

// A date has no year, so 29 February is valid although most years lack it, while 30 February and
// 31 April never are. Zero and one past the end are tried for both the day and the month.
TEST(EventAsset, DateValidity)
{
    const std::pair<EventAsset::Date, bool> cases[] = {
        {{1, 1}, true},  {{31, 12}, true}, {{29, 2}, true},  {{30, 2}, false}, {{31, 4}, false},
        {{0, 5}, false}, {{1, 0}, false},  {{1, 13}, false}, {{32, 1}, false}, {{30, 6}, true},
    };
    for (const auto& [date, valid] : cases) {
        EXPECT_EQ(date.valid(), valid) << date.day << "/" << date.month;
    }
}

} // namespace

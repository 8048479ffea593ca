// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/DateTime.h"

#include <string>

// The advert gift's time windows: each local day is cut into windows of `hours` hours from local
// midnight (the last one may run past the next midnight; the next day starts again at its midnight),
// and one advert gift can be earned per window.
class GiftWindow {
public:
    // The start of the window that holds `now`.
    static engine::DateTime Start(const engine::DateTime& now, int hours);
    // The end of that window; during the first second of a window, its start.
    static engine::DateTime End(const engine::DateTime& now, int hours);
    // "HH:MM:SS" from now to end, "00:00:00" once it is reached. Whole days count into the hours, so a
    // window longer than a day never drops them from the countdown.
    static std::string Countdown(const engine::DateTime& now, const engine::DateTime& end);
};

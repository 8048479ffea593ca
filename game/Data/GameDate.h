// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Platform/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

// The text form of the saved game's dates. Written as "2024-06-15T13:45:30" (local wall-clock time),
// which reads back the same whatever the device's language or region; texts written in the device
// culture's own date-and-time form by earlier versions are still read, with the current culture.
class GameDate {
public:
    static std::string ToText(const engine::DateTime& dateTime);
    // None for an empty or unreadable text: each reader says what an absent date means.
    static std::optional<engine::DateTime> Parse(std::string_view text);
};

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// The seasonal event in force; None outside every event's window. Travels by member name.
enum class EventType { None = 0, Halloween = 1, Christmas = 2 };

constexpr auto EnumMembers(EventType)
{
    return std::array{engine::EnumMember{EventType::None, "None"},
                      engine::EnumMember{EventType::Halloween, "Halloween"},
                      engine::EnumMember{EventType::Christmas, "Christmas"}};
}

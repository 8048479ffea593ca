// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// The part of the pet's body a cloth covers; one cloth is worn per slot. Travels by member name.
enum class ClothSlot { Up = 0, Down = 1, Full = 2 };

constexpr auto EnumMembers(ClothSlot)
{
    return std::array{engine::EnumMember{ClothSlot::Up, "Up"}, engine::EnumMember{ClothSlot::Down, "Down"},
                      engine::EnumMember{ClothSlot::Full, "Full"}};
}

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// The four rooms of the house; a room record names its kind. Travels by member name.
enum class RoomType { Home = 0, Bedroom = 1, Kitchen = 2, Bathroom = 3 };

constexpr auto EnumMembers(RoomType)
{
    return std::array{
        engine::EnumMember{RoomType::Home, "Home"}, engine::EnumMember{RoomType::Bedroom, "Bedroom"},
        engine::EnumMember{RoomType::Kitchen, "Kitchen"}, engine::EnumMember{RoomType::Bathroom, "Bathroom"}};
}

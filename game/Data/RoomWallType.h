// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// Which wall variant of the room template a room shows on each side. Travels by member name.
enum class RoomWallType {
    Door_Center = 0,
    Door_Left = 1,
    Door_Right = 2,
    Solid = 3,
    Window_Center = 4,
    Window_Left = 5,
    Window_Right = 6
};

constexpr auto EnumMembers(RoomWallType)
{
    return std::array{engine::EnumMember{RoomWallType::Door_Center, "Door_Center"},
                      engine::EnumMember{RoomWallType::Door_Left, "Door_Left"},
                      engine::EnumMember{RoomWallType::Door_Right, "Door_Right"},
                      engine::EnumMember{RoomWallType::Solid, "Solid"},
                      engine::EnumMember{RoomWallType::Window_Center, "Window_Center"},
                      engine::EnumMember{RoomWallType::Window_Left, "Window_Left"},
                      engine::EnumMember{RoomWallType::Window_Right, "Window_Right"}};
}

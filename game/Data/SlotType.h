// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// What a furniture slot holds, and so what the pet does there. Travels by member name.
enum class SlotType {
    // Also the value a SlotData or SlotAsset starts with until its type is set.
    None = 0,
    Bed = 1,
    Closet = 2,
    Bath = 3,
    Fridge = 4,
    Tv = 5,
    Oven = 6,
    Player = 7,
    Mirror = 8,
    Chest = 9,
    Shower = 10,
    Sofa = 11,
    Seat = 12,
    Stairs = 13
};

// The unnamed parameter only selects this overload by its enum type; the value passed is not used.
constexpr auto EnumMembers(SlotType)
{
    // This list is kept by hand beside the enum. The array takes its size from the entries, so a
    // member added above but not here still compiles and has no name in the list.
    return std::array{
        engine::EnumMember{SlotType::None, "None"},     engine::EnumMember{SlotType::Bed, "Bed"},
        engine::EnumMember{SlotType::Closet, "Closet"}, engine::EnumMember{SlotType::Bath, "Bath"},
        engine::EnumMember{SlotType::Fridge, "Fridge"}, engine::EnumMember{SlotType::Tv, "Tv"},
        engine::EnumMember{SlotType::Oven, "Oven"},     engine::EnumMember{SlotType::Player, "Player"},
        engine::EnumMember{SlotType::Mirror, "Mirror"}, engine::EnumMember{SlotType::Chest, "Chest"},
        engine::EnumMember{SlotType::Shower, "Shower"}, engine::EnumMember{SlotType::Sofa, "Sofa"},
        engine::EnumMember{SlotType::Seat, "Seat"},     engine::EnumMember{SlotType::Stairs, "Stairs"}};
}

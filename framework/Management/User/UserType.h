// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

namespace Orvalis {

// What kind of account is signed in; travels as the member name.
enum class UserType { Guest = 0, Player = 1, Admin = 2 };

constexpr auto EnumMembers(UserType)
{
    return std::array{engine::EnumMember{UserType::Guest, "Guest"},
                      engine::EnumMember{UserType::Player, "Player"},
                      engine::EnumMember{UserType::Admin, "Admin"}};
}

} // namespace Orvalis

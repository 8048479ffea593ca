// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

namespace Orvalis {

// Where an account stands; travels as the member name.
enum class UserStatus { Active = 0, Unvalidated = 1, Banned = 2, Deleted = 3 };

constexpr auto EnumMembers(UserStatus)
{
    return std::array{engine::EnumMember{UserStatus::Active, "Active"},
                      engine::EnumMember{UserStatus::Unvalidated, "Unvalidated"},
                      engine::EnumMember{UserStatus::Banned, "Banned"},
                      engine::EnumMember{UserStatus::Deleted, "Deleted"}};
}

} // namespace Orvalis

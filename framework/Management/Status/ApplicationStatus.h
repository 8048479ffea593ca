// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

namespace Orvalis {

// Whether the backend serves players or is in maintenance; travels as the member name.
enum class ApplicationStatus { Active = 0, Inactive = 1 };

constexpr auto EnumMembers(ApplicationStatus)
{
    return std::array{engine::EnumMember{ApplicationStatus::Active, "Active"},
                      engine::EnumMember{ApplicationStatus::Inactive, "Inactive"}};
}

} // namespace Orvalis

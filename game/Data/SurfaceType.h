// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// Whether a covering goes on the walls or on the floor. Travels by member name.
enum class SurfaceType { Wall = 0, Floor = 1 };

constexpr auto EnumMembers(SurfaceType)
{
    return std::array{engine::EnumMember{SurfaceType::Wall, "Wall"},
                      engine::EnumMember{SurfaceType::Floor, "Floor"}};
}

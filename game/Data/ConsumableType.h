// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// Which care screen uses a consumable: food in the kitchen, soap in the bath. Travels by member name.
enum class ConsumableType { Food = 0, Soap = 1 };

constexpr auto EnumMembers(ConsumableType)
{
    return std::array{engine::EnumMember{ConsumableType::Food, "Food"},
                      engine::EnumMember{ConsumableType::Soap, "Soap"}};
}

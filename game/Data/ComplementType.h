// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// The holder a complement is attached to. Travels by member name.
enum class ComplementType { Hat = 0, Face = 1, Back = 2 };

constexpr auto EnumMembers(ComplementType)
{
    return std::array{engine::EnumMember{ComplementType::Hat, "Hat"},
                      engine::EnumMember{ComplementType::Face, "Face"},
                      engine::EnumMember{ComplementType::Back, "Back"}};
}

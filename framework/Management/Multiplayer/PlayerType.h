// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

namespace Orvalis {

// A player's role in a session; travels as its value, logged by member name.
enum class PlayerType { None = 0, Host = 1, Client = 2 };

constexpr auto EnumMembers(PlayerType)
{
    return std::array{engine::EnumMember{PlayerType::None, "None"},
                      engine::EnumMember{PlayerType::Host, "Host"},
                      engine::EnumMember{PlayerType::Client, "Client"}};
}

} // namespace Orvalis

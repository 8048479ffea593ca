// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// The player's answer on the result screen: leave the minigame or play it again.
enum class MinigameEndResponse { Exit = 0, Restart = 1 };

constexpr auto EnumMembers(MinigameEndResponse)
{
    return std::array{engine::EnumMember{MinigameEndResponse::Exit, "Exit"},
                      engine::EnumMember{MinigameEndResponse::Restart, "Restart"}};
}

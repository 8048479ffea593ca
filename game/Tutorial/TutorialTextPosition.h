// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// Where the tutorial overlay shows a step's text.
enum class TutorialTextPosition { Top = 0, Bottom = 1 };

constexpr auto EnumMembers(TutorialTextPosition)
{
    return std::array{engine::EnumMember{TutorialTextPosition::Top, "Top"},
                      engine::EnumMember{TutorialTextPosition::Bottom, "Bottom"}};
}

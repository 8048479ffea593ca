// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// The swipe that ends a tutorial step, named by where the finger starts and ends on the screen.
enum class TutorialDrag { None = 0, Bottom_Top = 1, Top_Bottom = 2, Right_Left = 3, Left_Right = 4 };

constexpr auto EnumMembers(TutorialDrag)
{
    return std::array{engine::EnumMember{TutorialDrag::None, "None"},
                      engine::EnumMember{TutorialDrag::Bottom_Top, "Bottom_Top"},
                      engine::EnumMember{TutorialDrag::Top_Bottom, "Top_Bottom"},
                      engine::EnumMember{TutorialDrag::Right_Left, "Right_Left"},
                      engine::EnumMember{TutorialDrag::Left_Right, "Left_Right"}};
}

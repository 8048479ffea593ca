// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// How the overlay points at a tutorial target: an interface element is copied above the overlay, an
// object of the 3D scene gets the spotlight.
enum class TutorialObjectType { Interface = 0, World = 1 };

constexpr auto EnumMembers(TutorialObjectType)
{
    return std::array{engine::EnumMember{TutorialObjectType::Interface, "Interface"},
                      engine::EnumMember{TutorialObjectType::World, "World"}};
}

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/EnumNames.h"

#include <array>

// The fixed cloth model of the pet that a cloth's texture goes on. Travels by member name.
enum class ClothModel {
    Dress = 0,
    Shirt = 1,
    Pants = 2,
    Halloween_Tunic = 3,
    Christmas_Jacket = 4,
    Christmas_Pants = 5
};

constexpr auto EnumMembers(ClothModel)
{
    return std::array{engine::EnumMember{ClothModel::Dress, "Dress"},
                      engine::EnumMember{ClothModel::Shirt, "Shirt"},
                      engine::EnumMember{ClothModel::Pants, "Pants"},
                      engine::EnumMember{ClothModel::Halloween_Tunic, "Halloween_Tunic"},
                      engine::EnumMember{ClothModel::Christmas_Jacket, "Christmas_Jacket"},
                      engine::EnumMember{ClothModel::Christmas_Pants, "Christmas_Pants"}};
}

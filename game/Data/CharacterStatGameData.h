// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"

#include <tuple>

// One of the pet's needs in the saved game: its current value and its own maximum.
struct CharacterStatGameData {
    CharacterStatGameData() = default;
    // A full need: the value starts at the maximum.
    explicit CharacterStatGameData(int maximum) : max(maximum), value(maximum) {}

    int max = 0;
    int value = 0;

    static constexpr auto fields = std::tuple{engine::Field{"max", &CharacterStatGameData::max},
                                              engine::Field{"value", &CharacterStatGameData::value}};
};

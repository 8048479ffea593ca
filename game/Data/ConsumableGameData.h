// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"

#include <string>
#include <tuple>
#include <utility>

// The stock of one consumable in the saved game.
struct ConsumableGameData {
    ConsumableGameData() = default;
    explicit ConsumableGameData(std::string consumableName) : name(std::move(consumableName)) {}

    std::string name;
    int amount = 0;

    static constexpr auto fields = std::tuple{engine::Field{"name", &ConsumableGameData::name},
                                              engine::Field{"amount", &ConsumableGameData::amount}};
};

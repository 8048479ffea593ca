// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"

#include <string>
#include <tuple>
#include <utility>

// One owned item in the saved game, by its catalogue name.
struct PurchaseGameData {
    PurchaseGameData() = default;
    explicit PurchaseGameData(std::string itemName) : name(std::move(itemName)) {}

    std::string name;

    static constexpr auto fields = std::tuple{engine::Field{"name", &PurchaseGameData::name}};
};

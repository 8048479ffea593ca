// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"

#include <string>
#include <tuple>
#include <utility>

// The furniture chosen for one slot of a room in the saved game.
struct SlotGameData {
    SlotGameData() = default;
    SlotGameData(std::string slotName, std::string furnitureName)
        : name(std::move(slotName)), furniture(std::move(furnitureName))
    {
    }

    std::string name;
    std::string furniture;

    static constexpr auto fields = std::tuple{engine::Field{"name", &SlotGameData::name},
                                              engine::Field{"furniture", &SlotGameData::furniture}};
};

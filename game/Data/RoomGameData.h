// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Data/Field.h"
#include "game/Data/SlotGameData.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

// One room's layout choices in the saved game: its floor and wall coverings and its slots' furniture.
struct RoomGameData {
    RoomGameData() = default;
    explicit RoomGameData(std::string roomName) : name(std::move(roomName)) {}

    std::string name;
    std::string floor;
    std::string wall;
    std::vector<SlotGameData> slots;

    static constexpr auto fields =
        std::tuple{engine::Field{"name", &RoomGameData::name}, engine::Field{"floor", &RoomGameData::floor},
                   engine::Field{"wall", &RoomGameData::wall}, engine::Field{"slots", &RoomGameData::slots}};
};

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "game/Data/PurchasableEntityAsset.h"
#include "game/Data/RoomType.h"
#include "game/Data/RoomWallType.h"

#include <string>
#include <vector>

// One room of the house: where it stands, its walls, and the slots it places.
struct RoomAsset : PurchasableEntityAsset {
    // A slot placed in the room, by the slot asset's name; rotation in degrees about the vertical axis.
    struct RoomSlotAsset {
        std::string slot;
        engine::Vector3 position{0.0f, 0.0f, 0.0f};
        float rotation = 0.0f;

        static constexpr auto fields = std::tuple{engine::Field{"slot", &RoomSlotAsset::slot},
                                                  engine::Field{"position", &RoomSlotAsset::position},
                                                  engine::Field{"rotation", &RoomSlotAsset::rotation}};
    };

    RoomType type = RoomType::Home;
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    engine::Vector3 spawn{0.0f, 0.0f, 0.0f};
    RoomWallType leftWallType = RoomWallType::Solid;
    RoomWallType rightWallType = RoomWallType::Solid;
    std::vector<RoomSlotAsset> slots;

    static constexpr auto fields = std::tuple_cat(
        PurchasableEntityAsset::fields,
        std::tuple{engine::Field{"type", &RoomAsset::type}, engine::Field{"position", &RoomAsset::position},
                   engine::Field{"spawn", &RoomAsset::spawn},
                   engine::Field{"leftWallType", &RoomAsset::leftWallType},
                   engine::Field{"rightWallType", &RoomAsset::rightWallType},
                   engine::Field{"slots", &RoomAsset::slots}});
};

using RoomSlotAsset = RoomAsset::RoomSlotAsset;

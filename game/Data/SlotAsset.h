// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "game/Data/PurchasableEntityAsset.h"
#include "game/Data/SlotType.h"

// A furniture slot of a room: what it holds, its collider, and where the pet stands and lands.
struct SlotAsset : PurchasableEntityAsset {
    // A point relative to the slot; rotation in degrees about the vertical axis.
    struct Transform {
        engine::Vector3 position{0.0f, 0.0f, 0.0f};
        float rotation = 0.0f;

        static constexpr auto fields = std::tuple{engine::Field{"position", &Transform::position},
                                                  engine::Field{"rotation", &Transform::rotation}};
    };

    SlotType type = SlotType::None;
    engine::Vector3 size{1.0f, 1.0f, 1.0f};
    bool isTrigger = false;
    Transform walkingPoint;
    Transform jumpingPoint;

    static constexpr auto fields = std::tuple_cat(
        PurchasableEntityAsset::fields,
        std::tuple{engine::Field{"type", &SlotAsset::type}, engine::Field{"size", &SlotAsset::size},
                   engine::Field{"isTrigger", &SlotAsset::isTrigger},
                   engine::Field{"walkingPoint", &SlotAsset::walkingPoint},
                   engine::Field{"jumpingPoint", &SlotAsset::jumpingPoint}});
};

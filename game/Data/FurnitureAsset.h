// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "game/Data/PurchasableEntityAsset.h"

#include <string>

// A piece of furniture for one slot. `slot` names the slot asset; `prefab` names the template the
// house clones into the slot.
struct FurnitureAsset : PurchasableEntityAsset {
    std::string slot;
    engine::Vector3 pointPosition{0.0f, 0.0f, 0.0f};
    float pointRotation = 0.0f; // degrees about the vertical axis
    float jumpHeight = 1.0f;
    std::string prefab;

    static constexpr auto fields =
        std::tuple_cat(PurchasableEntityAsset::fields,
                       std::tuple{engine::Field{"slot", &FurnitureAsset::slot},
                                  engine::Field{"pointPosition", &FurnitureAsset::pointPosition},
                                  engine::Field{"pointRotation", &FurnitureAsset::pointRotation},
                                  engine::Field{"jumpHeight", &FurnitureAsset::jumpHeight},
                                  engine::Field{"prefab", &FurnitureAsset::prefab}});
};

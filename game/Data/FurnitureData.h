// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "game/Data/PurchasableEntityData.h"

#include <string>
#include <vector>

struct FurnitureAsset;
struct RoomData;
struct SlotData;

// A piece of furniture's record. The slot menu lists the pieces whose `slot` is the very record its
// slot holds.
struct FurnitureData : PurchasableEntityData {
    // `slot` is the slot record of the first room, in `rooms` order, that places the named slot; null
    // when none does, for the loader to refuse.
    FurnitureData(const FurnitureAsset& asset, const std::vector<RoomData>& rooms);

    const SlotData* slot = nullptr;
    engine::Vector3 pointPosition{0.0f, 0.0f, 0.0f};
    float pointRotation = 0.0f; // degrees about the vertical axis
    float jumpHeight = 1.0f;
    std::string prefab;
};

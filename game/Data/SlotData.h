// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "game/Data/PurchasableEntityData.h"
#include "game/Data/SlotAsset.h"
#include "game/Data/SlotType.h"

// A furniture slot's record; rooms place it and furniture names it.
struct SlotData : PurchasableEntityData {
    using Transform = SlotAsset::Transform;

    explicit SlotData(const SlotAsset& asset);

    SlotType type = SlotType::None;
    engine::Vector3 size{1.0f, 1.0f, 1.0f};
    bool isTrigger = false;
    Transform walkingPoint;
    Transform jumpingPoint;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/ConsumableType.h"
#include "game/Data/PurchasableEntityData.h"

struct ConsumableAsset;

// A consumable's record: the need changes one unit makes.
struct ConsumableData : PurchasableEntityData {
    explicit ConsumableData(const ConsumableAsset& asset);

    ConsumableType type = ConsumableType::Food;
    int health = 0;
    int fun = 0;
    int energy = 0;
    int food = 0;
    int hygiene = 0;
};

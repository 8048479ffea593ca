// SPDX-License-Identifier: MIT
#pragma once

#include "game/Data/ClothModel.h"
#include "game/Data/ClothSlot.h"
#include "game/Data/PurchasableEntityData.h"

#include <string>

// Holds a cloth's slot, model and texture for use in the game, filled from an asset that is only
// forward-declared here.
struct ClothAsset;

// A cloth's record.
struct ClothData : PurchasableEntityData {
    explicit ClothData(const ClothAsset& asset);

    ClothSlot slot = ClothSlot::Up;
    ClothModel model = ClothModel::Shirt;
    std::string texture;
};

// SPDX-License-Identifier: MIT
#include "game/Data/ClothData.h"

#include "game/Data/ClothAsset.h"

// Copies a cloth asset into its record, the shared fields through the base.
ClothData::ClothData(const ClothAsset& asset)
    : PurchasableEntityData(asset), slot(asset.slot), model(asset.model), texture(asset.texture)
{
}

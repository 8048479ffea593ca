// SPDX-License-Identifier: MIT
#include "game/Data/SkinData.h"

#include "game/Data/SkinAsset.h"

// Passes the shared purchase fields to the base and copies the texture name.
SkinData::SkinData(const SkinAsset& asset) : PurchasableEntityData(asset), texture(asset.texture)
{
}

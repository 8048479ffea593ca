// SPDX-License-Identifier: MIT
#include "game/Data/SurfaceData.h"

#include "game/Data/SurfaceAsset.h"

// Passes the shared purchase fields to the base and copies type, texture name and skirting colour.
SurfaceData::SurfaceData(const SurfaceAsset& asset)
    : PurchasableEntityData(asset), type(asset.type), texture(asset.texture), skirt(asset.skirt)
{
}

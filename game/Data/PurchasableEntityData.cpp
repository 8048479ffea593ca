// SPDX-License-Identifier: MIT
#include "game/Data/PurchasableEntityData.h"

#include "game/Data/PurchasableEntityAsset.h"

PurchasableEntityData::PurchasableEntityData(const PurchasableEntityAsset& asset)
    : Orvalis::UnlockableEntityData(asset), level(asset.level), coins(asset.coins), gems(asset.gems)
{
}

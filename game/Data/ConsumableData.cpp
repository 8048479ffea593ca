// SPDX-License-Identifier: MIT
#include "game/Data/ConsumableData.h"

#include "game/Data/ConsumableAsset.h"

ConsumableData::ConsumableData(const ConsumableAsset& asset)
    : PurchasableEntityData(asset), type(asset.type), health(asset.health), fun(asset.fun),
      energy(asset.energy), food(asset.food), hygiene(asset.hygiene)
{
}

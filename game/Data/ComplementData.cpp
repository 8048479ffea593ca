// SPDX-License-Identifier: MIT
#include "game/Data/ComplementData.h"

#include "game/Data/ComplementAsset.h"

// Copies a complement asset into its record, the shared fields through the base.
ComplementData::ComplementData(const ComplementAsset& asset)
    : PurchasableEntityData(asset), type(asset.type), prefab(asset.prefab)
{
}

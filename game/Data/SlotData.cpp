// SPDX-License-Identifier: MIT
#include "game/Data/SlotData.h"

// Passes the shared purchase fields to the base and copies the slot's type, collider settings and
// pet points.
SlotData::SlotData(const SlotAsset& asset)
    : PurchasableEntityData(asset), type(asset.type), size(asset.size), isTrigger(asset.isTrigger),
      walkingPoint(asset.walkingPoint), jumpingPoint(asset.jumpingPoint)
{
}

// SPDX-License-Identifier: MIT
#include "game/Data/FurnitureData.h"

#include "game/Data/FurnitureAsset.h"
#include "game/Data/RoomData.h"

// Copies the asset's own fields, then turns its slot name into a record pointer by asking the
// rooms in order, so the rooms must be built beforehand.
FurnitureData::FurnitureData(const FurnitureAsset& asset, const std::vector<RoomData>& rooms)
    : PurchasableEntityData(asset), pointPosition(asset.pointPosition), pointRotation(asset.pointRotation),
      jumpHeight(asset.jumpHeight), prefab(asset.prefab)
{
    for (const RoomData& room : rooms) {
        if (const RoomSlotData* placed = room.GetSlot(asset.slot)) {
            slot = placed->slot;
            return;
        }
    }
}

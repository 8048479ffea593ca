// SPDX-License-Identifier: MIT
#include "game/Data/RoomData.h"

#include "game/Data/RoomAsset.h"
#include "game/Data/SlotData.h"

// Copies the room's fields and resolves each placed slot's name through the slot catalogue, which
// must be filled first. GetSlot then searches those placements by record name.
RoomData::RoomData(const RoomAsset& asset, const Orvalis::EntityDataArray<SlotData>& slotCatalogue)
    : PurchasableEntityData(asset), type(asset.type), position(asset.position), spawn(asset.spawn),
      leftWallType(asset.leftWallType), rightWallType(asset.rightWallType)
{
    slots.reserve(asset.slots.size());
    for (const RoomSlotAsset& placed : asset.slots) {
        slots.push_back({slotCatalogue.Get(placed.slot), placed.position, placed.rotation});
    }
}

const RoomSlotData* RoomData::GetSlot(std::string_view slotName) const
{
    for (const RoomSlotData& placed : slots) {
        // An unresolved slot has no record to read a name from, so it is skipped.
        if (placed.slot != nullptr && placed.slot->name == slotName) {
            return &placed;
        }
    }
    return nullptr;
}

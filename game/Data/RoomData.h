// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "framework/Base/EntityDataArray.h"
#include "game/Data/PurchasableEntityData.h"
#include "game/Data/RoomSlotData.h"
#include "game/Data/RoomType.h"
#include "game/Data/RoomWallType.h"

#include <string_view>
#include <vector>

struct RoomAsset;
struct SlotData;

// A room's record: the house builds one room from each.
struct RoomData : PurchasableEntityData {
    // Each placed slot is looked up in `slots` by name; one that is not there is left null for the
    // loader to refuse.
    RoomData(const RoomAsset& asset, const Orvalis::EntityDataArray<SlotData>& slots);

    // The first placed slot whose record is named exactly `slotName`; null when none is.
    const RoomSlotData* GetSlot(std::string_view slotName) const;

    RoomType type = RoomType::Home;
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    engine::Vector3 spawn{0.0f, 0.0f, 0.0f};
    RoomWallType leftWallType = RoomWallType::Solid;
    RoomWallType rightWallType = RoomWallType::Solid;
    std::vector<RoomSlotData> slots;
};

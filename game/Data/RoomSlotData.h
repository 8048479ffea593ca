// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

struct SlotData;

// A slot as one room places it. `slot` is the slot catalogue's record; DataManager refuses a room
// whose slot does not resolve, so a loaded room never holds a null one.
struct RoomSlotData {
    const SlotData* slot = nullptr;
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    float rotation = 0.0f; // degrees about the vertical axis
};

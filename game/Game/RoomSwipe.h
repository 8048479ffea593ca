// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "game/Data/RoomType.h"

#include <optional>

// The house's swipe table: where a swipe leads from the room on show. Swipes are the input's rounded
// directions (x to the right, y up on the screen).
class RoomSwipe {
public:
    // The room a swipe leads to from `shown`; none where the swipe leads to no room.
    static std::optional<RoomType> Target(RoomType shown, engine::Vector2 direction);
    // Down and down-right from the living room lead out to the city map.
    static bool LeadsToCity(engine::Vector2 direction);
};

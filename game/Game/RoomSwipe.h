// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Handle.h"
#include "game/Data/RoomType.h"

#include <memory>
#include <optional>

class House;

// The house's answer to a swipe: the room it leads to from the room on show, and the room change itself,
// one at a time. Swipes are the input's rounded directions (x to the right, y up on the screen).
//
// Down and down-right in the living room lead out to the city map; until the map is in the scene they
// are refused; the tour, whose swipe step asks for the city, ends there rather than leave the player stuck.
class RoomSwipe : public std::enable_shared_from_this<RoomSwipe> {
public:
    explicit RoomSwipe(House& house);

    // The room a swipe leads to from `shown`; none where the swipe leads nowhere.
    static std::optional<RoomType> Target(RoomType shown, engine::Vector2 direction);

    // Changes the room as a player's swipe would; true when the room change has started. False while a
    // change is still running, with no house, or where the swipe leads nowhere.
    bool Apply(engine::Vector2 direction);

    // True when the room on show has no room that way, so the swipe can never be applied; false
    // with no house or no room on show, where a later swipe may still lead somewhere.
    bool LeadsNowhere(engine::Vector2 direction) const;

    bool busy() const { return changing; }

private:
    engine::Handle<House> house;
    bool changing = false;
};

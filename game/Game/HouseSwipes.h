// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"

#include <memory>

class House;
class RoomSwipe;

// A player's own swipes in the house: each changes the room the way the swipe leads, while no tour
// runs. During the tour the tour's swipe steps alone move the pet, through the same room change, so a
// swipe made between steps cannot take the pet away from what the tour shows. Drags on a care menu or a
// screen over the house change no room. Lives on the house.
class HouseSwipes : public engine::Component {
public:
    void house(House& value);
    // The room change these swipes share with the tour's swipe steps; null before house().
    const std::shared_ptr<RoomSwipe>& roomSwipe() const { return swipe; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The house is what the finger was on: the status display shows over it and no screen is under
    // the finger.
    static bool HouseInView();

    std::shared_ptr<RoomSwipe> swipe;
    engine::Subscription swipes;
};

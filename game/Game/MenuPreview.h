// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"

#include <string>

// pibo's --show-menu: opens one of the house's screens once the house is ready to play (the status
// display up and no dialog over it), so each can be played, scripted and looked at on the real
// executable before the walk to its furniture leads there. What opens (`IsKnown` tells):
//   fridge, bath, complements, skins, music, supermarket: that screen;
//   slot:NAME (slot_home_tv): that slot's furniture; surface:ROOM:wall or surface:ROOM:floor
//   (surface:room_kitchen:wall): that room's coverings.
class MenuPreview {
public:
    static bool IsKnown(const std::string& what);
    // Opens `what` once. Keep the subscription for as long as the preview should wait.
    [[nodiscard]] static engine::Subscription OpenAfterStartup(std::string what);
};

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"

// pibo's --show-fridge: opens the fridge over the house once start-up has finished and the status
// display is up, so feeding can be played (and scripted) on the real executable before the pet's walk
// to the fridge leads there.
class FridgePreview {
public:
    // Opens the fridge once. Keep the subscription for as long as the preview should wait.
    [[nodiscard]] static engine::Subscription OpenAfterStartup();
};

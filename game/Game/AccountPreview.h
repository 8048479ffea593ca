// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"

// pibo's --show-account: opens the account screen once start-up has finished, so the screen and its
// flows can be played (and scripted) on the real executable before anything in the house leads there.
class AccountPreview {
public:
    // Opens the screen once, in the first frame after start-up in which a user is signed in. Keep the
    // subscription for as long as the preview should wait.
    [[nodiscard]] static engine::Subscription OpenAfterStartup();
};

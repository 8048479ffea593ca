// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"

#include <string>

// pibo's --show-advert KIND: asks for a rewarded video ("rewarded", placement "gift") or an
// interstitial through the game's policy ("interstitial", placement "bedMenu") once start-up has
// finished, behind the busy overlay as the game's screens do, so the adverts can be played (and
// scripted) on the real executable. Its answer is logged: "AdvertPreview: rewarded answered true".
class AdvertPreview {
public:
    // Asks once, in the first frame after start-up in which a user is signed in. Keep the subscription
    // for as long as the preview should wait.
    [[nodiscard]] static engine::Subscription ShowAfterStartup(std::string kind);
};

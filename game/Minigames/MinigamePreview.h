// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "game/Minigames/Minigame.h"

#include <string>

// pibo's --play-minigame NAME: opens a round of that minigame on the host once start-up has finished,
// before the city map leads to one, so the start, in-round and result screens and the round's
// settlement can be played (and scripted) on the real executable. The minigame's scene is loaded for
// the round and unloaded after it; Restart plays a new round in a new scene. The answer is logged:
// "MinigamePreview: answered Exit".
class MinigamePreview {
public:
    // Opens once, in the first frame after start-up in which a user is signed in. Keep the subscription
    // for as long as the preview should wait.
    [[nodiscard]] static engine::Subscription PlayAfterStartup(std::string name);

private:
    static void PlayRound(Minigame minigame);
    // The house's rooms, pet and status display, put away under a round as the city map puts them
    // away, so the minigame's camera and in-round bar are all the player sees.
    static void ShowHouse(bool shown);
};

// SPDX-License-Identifier: MIT
#pragma once

#include "game/Minigames/Minigame.h"

#include <functional>

// Each minigame is a scene of its own, registered under build index = its Minigame value + 1 (the
// house is 0) and loaded beside the house for one round at a time.
class MinigameScenes {
public:
    static constexpr int BuildIndex(Minigame minigame) { return static_cast<int>(minigame) + 1; }

    // Registers every minigame's scene builder.
    static void RegisterAll();

    // Loads the minigame's scene on a later frame; `loaded` hears whether it came up.
    static void Load(Minigame minigame, std::function<void(bool)> loaded = {});
    // Unloads it on a later frame; `unloaded` runs once it is gone (or was not loaded).
    static void Unload(Minigame minigame, std::function<void()> unloaded = {});
};

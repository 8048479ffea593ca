// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

namespace engine {
class Scene;
}

// The Highway minigame's scene, build index 1: the endless road with its rows, lanes, cars and coins,
// the pet as the player with its blob shadow, and the camera rig that scrolls after it.
class HighwayScene {
public:
    // The road is laid out away from the house, which stays loaded (hidden) beside the minigame.
    static constexpr engine::Vector3 origin{600.0f, 0.0f, 0.0f};
    static constexpr float petScale = 2.4f;

    static void Build(engine::Scene& scene);
};

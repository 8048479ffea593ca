// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

namespace engine {
class Scene;
}

// The Baker minigame's scene: a 3 × 3 board of pedestals far from the house, the pet on the centre
// pedestal as the baker, the spawner of cakes and pickups, the rising camera and the two gauges.
class BakerScene {
public:
    // Where the board's centre lies: away from the house, which stays behind the camera.
    static constexpr engine::Vector3 boardCentre{-200.0f, 0.0f, -200.0f};
    // Distance between neighbouring pedestals' centres.
    static constexpr float spacing = 1.15f;

    static void Build(engine::Scene& scene);

    // The world position of board place [first, second] at height 0, laid out so that, seen from the
    // camera's corner, a swipe to the upper right raises the first index and one to the lower right
    // the second.
    static engine::Vector3 PlacePosition(int first, int second);
};

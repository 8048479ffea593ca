// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

namespace engine {
class Scene;
}

// The Skyscraper minigame's scene: a building site on a city street, the crane with its hook and first
// floor, the camera over the tower with the sky behind it, the pet on the pavement and the health display.
// Everything stands around `origin`, away from the house, which may stay loaded beside it.
class SkyscraperScene {
public:
    static constexpr engine::Vector3 origin{60.0f, 0.0f, 0.0f};
    // The crane's pivot above the foundation, and the hook point below the pivot.
    static constexpr float pivotHeight = 9.2f;
    static constexpr float hookLength = 6.1f;
    static constexpr float cameraHeight = 6.0f;
    static constexpr float cameraDistance = 25.4f;
    static constexpr float backgroundHeight = 18.0f;
    static constexpr float backgroundDistance = 30.0f;

    static void Build(engine::Scene& scene);
};

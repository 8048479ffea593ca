// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

// The Highway minigame's scene: what a round of it is played in.
class HighwayScene {
public:
    static void Build(engine::Scene& scene);
};

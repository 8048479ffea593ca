// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

// The Baker minigame's scene: what a round of it is played in.
class BakerScene {
public:
    static void Build(engine::Scene& scene);
};

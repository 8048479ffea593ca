// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

// The Skyscraper minigame's scene: what a round of it is played in.
class SkyscraperScene {
public:
    static void Build(engine::Scene& scene);
};

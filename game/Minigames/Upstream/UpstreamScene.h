// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

// The Upstream minigame's scene: what a round of it is played in.
class UpstreamScene {
public:
    static void Build(engine::Scene& scene);
};

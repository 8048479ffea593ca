// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

// The Upstream minigame's scene: a waterfall seen from the front, the river bank the pet starts on,
// the pet, the map generator that makes the logs, coins and birds above it, the camera that follows
// it up and the score keeper. Play begins on the host's round start.
class UpstreamScene {
public:
    // Where the round begins: the bank's top, and the camera's height (a score of 0).
    static constexpr float bankHeight = -3.0f;
    static constexpr float cameraStart = 4.0f;
    // The camera looks along +Z from this far in front, with a narrow field of view, so the play
    // area's 20 units fill the width of a portrait screen.
    static constexpr float cameraDistance = 66.0f;
    static constexpr float fieldOfView = 30.0f;
    // The pet model at about 2.4 units tall, so it reads at phone size beside 3.4-unit logs.
    static constexpr float petScale = 2.4f;
    static constexpr float steering = 1.2f;

    static void Build(engine::Scene& scene);
};

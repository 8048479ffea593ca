// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace engine {
class Transform;
}

class CJMapGenerator;

// Scores the round by the camera's height (one point every 5 units) and raises the difficulty at
// the scores the map generator knows.
class CJGameManager : public engine::Component {
public:
    static constexpr float heightPerPoint = 5.0f;
    static constexpr int difficultyEvery = 50;

    engine::Handle<engine::Transform> gameCamera;
    engine::Handle<CJMapGenerator> mapGenerator;

    static int ScoreFor(float cameraHeight);

protected:
    void Update() override;
};

// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/CJGameManager.h"

#include "engine/Scene/Transform.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/Upstream/CJMapGenerator.h"

#include <cmath>

// Turns the camera's height into the score each frame: 24.9 gives 4 and 25 gives 5.
int CJGameManager::ScoreFor(float cameraHeight)
{
    return static_cast<int>(std::floor(cameraHeight / heightPerPoint));
}

void CJGameManager::Update()
{
    const engine::Transform* eye = gameCamera.get();
    if (eye == nullptr) {
        return;
    }
    const int score = ScoreFor(eye->position().y);
    MinigameManager::instance()->score(score);
    CJMapGenerator* map = mapGenerator.get();
    // This holds for as long as the score stays at a multiple, so updateDifficulty must bear
    // repeated calls with the same score, and 0.
    if (map != nullptr && score % difficultyEvery == 0) {
        map->updateDifficulty(score);
    }
}

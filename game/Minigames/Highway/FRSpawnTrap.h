// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Template.h"

#include <vector>

// One traffic lane: sends cars along itself, all at the lane's own speed, with a random pause between
// two, while the pet lives; the pauses shorten as the round scores. On every lane of a road row.
class FRSpawnTrap : public engine::Component {
public:
    // Score events a lane counts before its pauses shorten by `frequencyStep`.
    static constexpr int scoresPerStep = 50;
    static constexpr float frequencyStep = 0.25f;

    // One score event: every scoresPerStep of them shortens both pause bounds, down to their limits.
    void OnUpdatedScore();

    // Template data.
    std::vector<engine::Template> trapPrefab;
    engine::Vector3 originSpawn{0.0f};
    engine::Vector3 rotateTrap{0.0f}; // Euler angles, degrees
    float minFrequency = 2.0f;
    float maxFrequency = 6.0f;
    float minTrapSpeed = 3.0f;
    float maxTrapSpeed = 6.0f;

    float trapSpeed = 0.0f;
    float frequency = 0.0f;
    int scoreToUpdateDificult = 0;
    float limitMinFrequency = 0.25f;
    float limitMaxFrequency = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void SpawnCar();

    engine::Subscription scored;
};

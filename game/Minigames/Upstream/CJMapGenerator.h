// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "framework/Management/Audio/AudioManager.h"

#include <vector>

class CJPlayerCharacter;

// Makes the waterfall as the camera climbs: eleven rows of logs at the start, then a new row (and now
// and then a bird) 25 above the camera every time it has risen 5, with fewer logs and more coins and
// birds as the score grows. Every log, coin and bird is its child, so switching its object off takes
// them all away. It starts on the host's round start.
class CJMapGenerator : public engine::Component {
public:
    static constexpr int startRows = 11;
    static constexpr int rowSpacing = 5;
    // Above the camera, out of sight: where new rows, their coins and birds appear.
    static constexpr float newRowHeight = 25.0f;
    static constexpr float newCoinHeight = 27.0f;
    static constexpr float birdHeight = 27.5f;
    // A coin floats this far over the log it belongs to in the starting rows.
    static constexpr float coinHeight = 2.0f;
    static constexpr int maxAttempts = 150;

    // Scene data.
    // Indexed by the kind roll (PickPlatform); each template's CJPlatform::type decides the log's behaviour.
    std::vector<engine::Template> platformPrefabs;
    engine::Template birdPrefab;
    engine::Template coinPrefab;
    engine::Handle<engine::GameObject> basePlatform;
    engine::Handle<engine::Transform> gameCamera;
    engine::Handle<CJPlayerCharacter> playerCharacter;
    Orvalis::AudioManager::Clip waterfallAmbient;
    bool isBirdSpawnable = true;

    int lastRow = 0;
    int selectedPlatform = 0;
    int maxPlatforms = 5;
    // A roll from 0 to 99 above the threshold gives a coin or a bird.
    int coinProbabilityManager = 99;
    int birdProbabilityManager = 99;
    bool gameStarted = false;
    float minimumDistance = 4.0f;
    float rangeMin = -8.0f;
    float rangeMax = 8.0f;

    // The round begins: the starting rows, the pet switched on and dressed. Nothing when the pet is dead.
    void StartGame();
    // Floor of the camera's height.
    int GetCameraHeight() const;
    // The tuning for the scores 50, 150, 250, 350 and 450; any other score changes nothing.
    void updateDifficulty(int score);

    // Up to maxPlatforms x positions for a row, ascending, none closer than minimumDistance.
    std::vector<float> GeneratePositions() const;
    bool IsThereSpaceForMorePositions(const std::vector<float>& positions) const;
    // Rolls the template index of a log (also kept in selectedPlatform).
    int PickPlatform();
    // The template index for a roll of 0..99 with `platforms` logs per row at most.
    static int PlatformIndex(int roll, int platforms);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void MakeStartingRow(float y);
    void MakeRow();
    engine::GameObject* Spawn(const engine::Template& source, engine::Vector3 position);
    static float TakeRandom(std::vector<float>& positions);

    engine::Subscription started;
};

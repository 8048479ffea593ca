// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/FRSpawnTrap.h"

#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Highway/FRPlayerCharacter.h"
#include "game/Minigames/Highway/FRTrap.h"
#include "game/Minigames/MinigameManager.h"

#include <algorithm>

namespace {

// The longest pause a lane may come down to, counted from its starting longest pause.
constexpr float maxFrequencyReach = 5.0f;
constexpr float highestFrequency = 100.0f;

} // namespace

void FRSpawnTrap::OnEnable()
{
    scored = MinigameManager::OnUpdatedScore.Add([this](int) { OnUpdatedScore(); });
}

void FRSpawnTrap::OnDisable()
{
    scored.Reset();
}

void FRSpawnTrap::Start()
{
    // Drawn once for the lane, so no car catches up with the one ahead.
    trapSpeed = engine::Random::Range(minTrapSpeed, maxTrapSpeed);
    // The first wait may be as short as 0, unlike later ones, so a new lane need not stay empty
    // for minFrequency seconds.
    frequency = engine::Random::Range(0.0f, minFrequency);
    limitMinFrequency = 0.25f;
    // Taken from the starting value: a maxFrequency of 6 gives a floor of 1.
    limitMaxFrequency = maxFrequency - maxFrequencyReach;
}

void FRSpawnTrap::Update()
{
    // After the pet's death no new car starts; those on the road drive on.
    if (!FRPlayerCharacter::alive()) {
        return;
    }
    frequency -= engine::Time::deltaTime();
    if (frequency <= 0.0f) {
        SpawnCar();
        // Replaces the remainder instead of adding to it, so a long frame still sends one car at
        // most.
        frequency = engine::Random::Range(minFrequency, maxFrequency);
    }
}

void FRSpawnTrap::SpawnCar()
{
    if (trapPrefab.empty()) {
        return;
    }
    const engine::Template& chosen =
        trapPrefab[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(trapPrefab.size())))];
    engine::GameObject* car = engine::Object::Instantiate(chosen, transform());
    // The offset is in world axes; turning the lane does not turn it.
    car->transform()->position(transform()->position() + originSpawn);
    car->transform()->eulerAngles(rotateTrap);
    if (auto* trap = car->GetComponent<FRTrap>()) {
        // Without this the car would keep FRTrap's default speed of 0 and stand still.
        trap->speed = trapSpeed;
    }
}

void FRSpawnTrap::OnUpdatedScore()
{
    // Counts events, not points: a score change of any size counts once.
    if (++scoreToUpdateDificult < scoresPerStep) {
        return;
    }
    // From 2 and 6, seven steps bring the bounds to 0.25 and 4.25. The lower one then rests on its
    // floor, while the upper one goes on to 1 at step twenty.
    minFrequency = std::clamp(minFrequency - frequencyStep, limitMinFrequency, highestFrequency);
    maxFrequency = std::clamp(maxFrequency - frequencyStep, limitMaxFrequency, highestFrequency);
    scoreToUpdateDificult = 0;
}

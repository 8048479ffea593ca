// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"

#include <vector>

class TEPlayerCharacter;
class TESquare;

// Drops the waves of cakes and lays the pickups. A wave starts on the lowest pedestal every
// `spawnCooldown` seconds, and every `timeChangeDificult` seconds that interval shortens by
// `cooldownStep`, down to `leastSpawnCooldown`. Only while the round runs and the pet lives; a wave
// already falling finishes.
class TESpawn : public engine::Component {
public:
    static constexpr int coinTemplate = 0;
    static constexpr int pickupsOnBoard = 4;
    static constexpr float cooldownStep = 0.2f;
    static constexpr float leastSpawnCooldown = 1.0f;
    static constexpr float mostSpawnCooldown = 100.0f;
    // A wave drops 1 to 3 cakes, this far apart.
    static constexpr int mostCakesPerWave = 3;
    static constexpr float cakeInterval = 0.5f;
    // A wave only drops on pedestals at most this much higher than the lowest.
    static constexpr float waveReach = 2.0f;

    // Scene data.
    std::vector<engine::Template> scorePrefabs; // the coin first, then the score pickups
    engine::Handle<TEPlayerCharacter> character;
    std::vector<engine::Handle<TESquare>> squares;
    float spawnCooldown = 3.0f;
    float timeChangeDificult = 10.0f;

    float currentSpawnCooldown() const { return spawnTimer; }
    float currentTimeChangeDificult() const { return difficultyTimer; }
    float minHeight() const { return lowest; }
    const std::vector<int>& occupiedPositions() const { return occupied; }
    int scoreTemplateCount() const { return static_cast<int>(scorePrefabs.size()); }

    // Places pickup template `templateIndex` on a pedestal that holds none.
    void SpawnScore(int templateIndex);
    void RemoveOccupiedPosition(int index);
    // The round's first pickups: four score pickups on four pedestals.
    void StartSpawnScore();

protected:
    void Update() override;

private:
    engine::Routine Wave(engine::Handle<TESquare> lowestSquare);

    float spawnTimer = 0.0f;
    float difficultyTimer = 0.0f;
    float lowest = 0.0f;
    std::vector<int> occupied;
};

// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/TESpawn.h"

#include "base/Log.h"
#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Baker/TEGameManager.h"
#include "game/Minigames/Baker/TEIObtainable.h"
#include "game/Minigames/Baker/TEPlayerCharacter.h"
#include "game/Minigames/Baker/TESquare.h"

#include <algorithm>

// Feeds the board with pickups and cakes. The occupied list holds the index of each pedestal with
// a pickup: SpawnScore adds to it and RemoveOccupiedPosition takes away. Update lets the wave
// interval shrink, finds the lowest pedestal and starts Wave, which spreads its cakes over time.
// It does nothing until the round has started and while no living pet is set.
void TESpawn::StartSpawnScore()
{
    occupied.clear();
    for (int i = 0; i < pickupsOnBoard; ++i) {
        SpawnScore(engine::Random::Range(1, scoreTemplateCount()));
    }
}

void TESpawn::SpawnScore(int templateIndex)
{
    if (templateIndex < 0 || templateIndex >= scoreTemplateCount()) {
        engine::Log::Error("TESpawn: no pickup template {}", templateIndex);
        return;
    }
    // With every index taken, the draw below would never find a free one and would loop forever.
    if (occupied.size() >= squares.size()) {
        engine::Log::Error("TESpawn: every pedestal holds a pickup already");
        return;
    }
    int index = 0;
    do {
        // Drawn again until the index is free, so two pickups never share a pedestal.
        index = engine::Random::Range(0, static_cast<int>(squares.size()));
    } while (std::find(occupied.begin(), occupied.end(), index) != occupied.end());
    occupied.push_back(index);
    TESquare* square = squares[static_cast<std::size_t>(index)].get();
    engine::GameObject* pickup =
        engine::Object::Instantiate(scorePrefabs[static_cast<std::size_t>(templateIndex)], transform());
    if (square != nullptr) {
        pickup->transform()->position(square->position());
    }
    if (auto* obtainable = pickup->GetComponent<TEIObtainable>()) {
        obtainable->SetPositionIndex(index, this);
    }
}

void TESpawn::RemoveOccupiedPosition(int index)
{
    std::erase(occupied, index);
}

void TESpawn::Update()
{
    if (!TEGameManager::initialized() || !character || !character->alive()) {
        return;
    }
    const float delta = engine::Time::deltaTime();
    if (difficultyTimer > 0.0f) {
        difficultyTimer -= delta;
    }
    // The timer starts at zero, so the first running frame already shortens 3.0 to 2.8. The clamp
    // stops a step such as 1.1 to 0.9 at 1.0, after which this branch is no longer entered.
    if (difficultyTimer <= 0.0f && spawnCooldown > leastSpawnCooldown) {
        spawnCooldown = std::clamp(spawnCooldown - cooldownStep, leastSpawnCooldown, mostSpawnCooldown);
        difficultyTimer = timeChangeDificult;
    }
    if (spawnTimer > 0.0f) {
        spawnTimer -= delta;
    }
    if (spawnTimer > 0.0f) {
        return;
    }
    TESquare* lowestSquare = nullptr;
    for (const engine::Handle<TESquare>& square : squares) {
        // The strict comparison keeps the first pedestal in the list when several are equally low.
        if (square && (lowestSquare == nullptr || square->height < lowestSquare->height)) {
            lowestSquare = square.get();
        }
    }
    if (lowestSquare == nullptr) {
        return;
    }
    // The camera reads this through minHeight; it is the logical height, which counts cakes still
    // falling.
    lowest = lowestSquare->height;
    engine::Routines::Start(*this, Wave(lowestSquare));
    spawnTimer = spawnCooldown;
}

engine::Routine TESpawn::Wave(engine::Handle<TESquare> lowestSquare)
{
    // The upper bound is exclusive, hence the + 1 to allow three cakes.
    const int cakes = engine::Random::Range(1, mostCakesPerWave + 1);
    for (int i = 0; i < cakes; ++i) {
        // Checked for each cake, because the pedestal may have been destroyed during the wait.
        if (!lowestSquare || squares.empty()) {
            co_return;
        }
        // The lowest pedestal itself always qualifies, so the draw ends.
        TESquare* chosen = nullptr;
        while (chosen == nullptr) {
            TESquare* candidate =
                squares[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(squares.size())))]
                    .get();
            // Heights are read afresh for each cake, since SpawnCube raises them at once. With the
            // lowest at 2, a pedestal at 4 qualifies and one at 5 is drawn again.
            if (candidate != nullptr && candidate->height <= lowestSquare->height + waveReach) {
                chosen = candidate;
            }
        }
        chosen->SpawnCube();
        co_await engine::Seconds{cakeInterval};
    }
}

// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/CJMapGenerator.h"

#include "base/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Management/GameManager.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/Upstream/CJPlayerCharacter.h"
#include "game/Pet/CharacterBody.h"

#include <algorithm>
#include <cmath>

// Keeps logs ahead of the climbing camera. The host's OnInitialize event leads to StartGame, which
// lays the starting rows; from then on Update calls MakeRow as the camera rises. Both kinds of row
// draw free x places from GeneratePositions, use them up through TakeRandom and place children
// with Spawn. updateDifficulty only changes the limits and thresholds, so it affects rows made
// later, not those already standing.
void CJMapGenerator::OnEnable()
{
    started = MinigameManager::OnInitialize.Add([this] { StartGame(); });
}

void CJMapGenerator::OnDisable()
{
    started.Reset();
}

void CJMapGenerator::StartGame()
{
    CJPlayerCharacter* pet = playerCharacter.get();
    if (pet == nullptr || pet->isDead) {
        return;
    }
    Orvalis::AudioManager::instance()->PlayAmbient(waterfallAmbient, 1.0f);
    if (engine::GameObject* base = basePlatform.get()) {
        base->SetActive(true);
    }
    // A restarted round must not inherit these from a harder one. With 95, only rolls 96 to 99
    // give a coin, 4 in 100.
    maxPlatforms = 5;
    coinProbabilityManager = 95;
    for (int row = 1; row <= startRows; ++row) {
        MakeStartingRow(static_cast<float>(row * rowSpacing));
    }
    // Counting starts from the present height, so the first new row waits until the camera has
    // risen 5 from here.
    lastRow = GetCameraHeight();
    pet->gameObject()->SetActive(true);
    // The avatar wears what the pet wears at home; the minigame only reads that record.
    GameManager* game = engine::Object::FindFirstObjectOfType<GameManager>();
    CharacterBody* body = pet->characterBody.get();
    if (game != nullptr && game->hasGameData() && body != nullptr) {
        body->Setup(game->gameData().character.body);
    }
    // Update makes no rows until this is set, after the starting rows and lastRow are in place.
    gameStarted = true;
    engine::Log::Info("CJMapGenerator: round started");
}

void CJMapGenerator::MakeStartingRow(float y)
{
    std::vector<float> positions = GeneratePositions();
    // Never every position of a row (unless it has only one): there is always a way past it.
    const int logs = engine::Random::Range(1, static_cast<int>(positions.size()));
    for (int i = 0; i < logs && !positions.empty(); ++i) {
        // Here each log has its own coin roll, while MakeRow rolls once for the whole row.
        const int roll = engine::Random::Range(0, 100);
        const float x = TakeRandom(positions);
        Spawn(platformPrefabs[static_cast<std::size_t>(PickPlatform())], {x, y, 0.0f});
        if (roll > coinProbabilityManager) {
            Spawn(coinPrefab, {x, y + coinHeight, 0.0f});
        }
    }
}

void CJMapGenerator::Update()
{
    const CJPlayerCharacter* pet = playerCharacter.get();
    if (!gameStarted || pet == nullptr || pet->isDead) {
        return;
    }
    // With lastRow at 10, a row is due once the camera reaches 15.
    if (GetCameraHeight() >= lastRow + rowSpacing) {
        MakeRow();
    }
}

void CJMapGenerator::MakeRow()
{
    const float cameraY = gameCamera ? gameCamera->position().y : 0.0f;
    std::vector<float> positions = GeneratePositions();
    const int logs = engine::Random::Range(1, static_cast<int>(positions.size()));
    // The upper bound is exclusive, so this is always one of the logs the loop makes; a row with a
    // single log has just the safe one.
    const int safe = engine::Random::Range(0, logs);
    const int coinRoll = engine::Random::Range(0, 100);
    // Both heights are floored from the same camera height and differ by a whole 2, so the coin
    // sits exactly 2 over its log: at 12.7 the log is at 37 and the coin at 39.
    const float rowY = std::floor(cameraY + newRowHeight);
    for (int i = 0; i < logs && !positions.empty(); ++i) {
        const float x = TakeRandom(positions);
        if (i != safe) {
            Spawn(platformPrefabs[static_cast<std::size_t>(PickPlatform())], {x, rowY, 0.0f});
            continue;
        }
        // The safe log is one of the first three kinds, none of which drops the pet, so every row
        // can be climbed; only it carries the row's coin.
        const int kind = engine::Random::Range(0, std::min<int>(3, static_cast<int>(platformPrefabs.size())));
        Spawn(platformPrefabs[static_cast<std::size_t>(kind)], {x, rowY, 0.0f});
        if (coinRoll > coinProbabilityManager) {
            Spawn(coinPrefab, {x, std::floor(cameraY + newCoinHeight), 0.0f});
        }
    }
    const int birdRoll = engine::Random::Range(0, 100);
    // At most one bird comes with a row. While the threshold is at its initial 99 no roll can
    // exceed it, so birds begin with the first difficulty step.
    if (birdRoll > birdProbabilityManager && isBirdSpawnable) {
        Spawn(birdPrefab, {0.0f, std::floor(cameraY + birdHeight), 0.0f});
    }
    lastRow = GetCameraHeight();
}

// Floors instead of truncating, so -0.5 gives -1 and not 0. Without a camera the height counts as
// 0.
int CJMapGenerator::GetCameraHeight() const
{
    return gameCamera ? static_cast<int>(std::floor(gameCamera->position().y)) : 0;
}

void CJMapGenerator::updateDifficulty(int score)
{
    struct Step {
        int score;
        int platforms;
        int coin;
        int bird;
    };
    // Lower thresholds mean better chances: at score 150, rolls 61 to 99 give a coin (39 in 100)
    // and 81 to 99 a bird (19 in 100).
    static constexpr Step steps[] = {
        {50, 4, 70, 90}, {150, 3, 60, 80}, {250, 2, 50, 70}, {350, 2, 40, 60}, {450, 2, 30, 50}};
    for (const Step& step : steps) {
        if (step.score == score) {
            maxPlatforms = step.platforms;
            coinProbabilityManager = step.coin;
            birdProbabilityManager = step.bird;
            return;
        }
    }
}

// Draws random places and drops those too close to one already taken. The first draw is always
// kept while maxPlatforms is at least 1, so the callers get at least one place. The attempt limit
// ends the search when the remaining gaps are too small to be hit by chance.
std::vector<float> CJMapGenerator::GeneratePositions() const
{
    std::vector<float> positions;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        if (static_cast<int>(positions.size()) >= maxPlatforms || !IsThereSpaceForMorePositions(positions)) {
            break;
        }
        const float x = engine::Random::Range(rangeMin, rangeMax);
        const bool crowded = std::any_of(positions.begin(), positions.end(),
                                         [&](float p) { return std::abs(p - x) < minimumDistance; });
        if (!crowded) {
            // Inserting in order keeps the list ascending, which IsThereSpaceForMorePositions
            // relies on to compare neighbours.
            positions.insert(std::upper_bound(positions.begin(), positions.end(), x), x);
        }
    }
    return positions;
}

bool CJMapGenerator::IsThereSpaceForMorePositions(const std::vector<float>& positions) const
{
    if (positions.empty()) {
        return true;
    }
    for (std::size_t i = 1; i < positions.size(); ++i) {
        // A log between two others needs minimumDistance on either side, so a gap of 8 at the
        // default 4.
        if (positions[i] - positions[i - 1] >= 2.0f * minimumDistance) {
            return true;
        }
    }
    // At the ends one distance is enough. For {-5, 0, 5} the gaps are 5, the front is below -4 and
    // the back above 4, so the row is full.
    return positions.front() >= rangeMin + minimumDistance || positions.back() <= rangeMax - minimumDistance;
}

int CJMapGenerator::PickPlatform()
{
    selectedPlatform = PlatformIndex(engine::Random::Range(0, 100), maxPlatforms);
    return selectedPlatform;
}

// The first band whose limit exceeds the roll wins, so limits must ascend. A roll of 80 gives 4
// from the wide table and 2 from the narrow one. Indices reach 4, so platformPrefabs needs at
// least five templates.
int CJMapGenerator::PlatformIndex(int roll, int platforms)
{
    struct Band {
        int below; // the first roll past the band
        int index;
    };
    static constexpr Band wide[] = {{30, 0}, {50, 1}, {70, 2}, {85, 4}, {100, 3}};
    static constexpr Band narrow[] = {{20, 0}, {40, 1}, {87, 2}, {90, 4}, {100, 3}};
    // Both tables must have the same length, or this could not bind to one array type and
    // std::size below would not compile.
    const auto& bands = platforms >= 4 ? wide : narrow;
    for (const Band& band : bands) {
        if (roll < band.below) {
            return band.index;
        }
    }
    return bands[std::size(bands) - 1].index;
}

// Parenting to this object is what lets a bird find the generator through its parents. The
// position is in world space.
engine::GameObject* CJMapGenerator::Spawn(const engine::Template& source, engine::Vector3 position)
{
    engine::GameObject* made = engine::Object::Instantiate(source, transform());
    if (made != nullptr) {
        made->transform()->position(position);
    }
    return made;
}

// Removing the place it returns keeps two logs of a row from sharing it. The list must not be
// empty.
float CJMapGenerator::TakeRandom(std::vector<float>& positions)
{
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(positions.size())));
    const float x = positions[index];
    positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(index));
    return x;
}

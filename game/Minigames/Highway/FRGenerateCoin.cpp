// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/FRGenerateCoin.h"

#include "engine/Core/Random.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/MinigameManager.h"

#include <algorithm>

namespace {

// Draws at random whether a row gets a coin. Counters stepped by each roll and each score event
// lower probabilityProgress, which is added to the range and so narrows later draws.
constexpr int stepsPerIncrease = 15;
constexpr int increase = 5;
// Tested before the subtraction: counting from 0, -495 still passes and becomes -500, where the
// steps end.
constexpr int lowestProgress = -499;

} // namespace

void FRGenerateCoin::OnEnable()
{
    scored = MinigameManager::OnUpdatedScore.Add([this](int) { StepCounters(); });
}

void FRGenerateCoin::OnDisable()
{
    scored.Reset();
}

void FRGenerateCoin::StepCounters()
{
    ++scoreToIncrease;
    if (scoreToIncrease >= stepsPerIncrease && probabilityProgress >= lowestProgress) {
        probabilityProgress -= increase;
        scoreToIncrease = 0;
    }
}

bool FRGenerateCoin::Roll(int range)
{
    // Stepping first lets the roll that completes a fifteen use the better odds at once.
    StepCounters();
    // An empty or negative range always draws 0: such a row surely gets its coin.
    const int n = std::max(range + probabilityProgress, 0);
    // Range 100 with progress -20 draws from 0 to 79, a chance of 1 in 80.
    if (engine::Random::Range(0, n) != 0 || coinPosition.empty() || !coinPrefab.valid()) {
        return false;
    }
    engine::GameObject* coin = engine::Object::Instantiate(coinPrefab, transform());
    const float across = coinPosition[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(coinPosition.size())))];
    coin->transform()->position(transform()->position() + engine::Vector3(across, 0.0f, 0.0f));
    coin->transform()->rotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    return true;
}

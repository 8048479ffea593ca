// SPDX-License-Identifier: MIT
// A busy round of Baker on the CPU, with the null renderer: after a minute of waves every pedestal
// holds its nine cakes, cakes are falling and four pickups lie on the board. One fixed step (the
// components' fixed updates and the physics world's step over the cakes, the pickups and the pet) and
// one whole frame of the game loop at 30 frames a second.
#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneLoop.h"
#include "tests/game/Minigames/BakerBoard.h"

#include <benchmark/benchmark.h>

namespace {

// The pet stays out of the cakes' way, so the waves keep coming.
BakerBoard BusyRound()
{
    engine::Application::Reset();
    BakerBoard board;
    board.Build();
    board.pet->gameObject()->GetComponent<engine::BoxCollider>()->enabled(false);
    TEGameManager::initialized(true);
    board.spawn->StartSpawnScore();
    BakerBoard::Frames(60.0f, 0.05f);
    return board;
}

void BakerFixedStep(benchmark::State& state)
{
    BusyRound();
    for (auto _ : state) {
        engine::SceneLoop::FixedUpdate();
        engine::PhysicsWorld::Get().Step(engine::Time::fixedDeltaTime());
    }
    engine::Application::Reset();
}
BENCHMARK(BakerFixedStep)->Unit(benchmark::kMicrosecond);

void BakerBusyFrame(benchmark::State& state)
{
    BusyRound();
    for (auto _ : state) {
        engine::Application::StepFrame(1.0f / 30.0f);
    }
    engine::Application::Reset();
}
BENCHMARK(BakerBusyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

// SPDX-License-Identifier: MIT
// A busy round of Upstream on the CPU, with the null renderer: the pet carried up the waterfall so a
// row (with a coin and a bird) is made every few frames and old ones go, about 13 rows of logs, their
// coins and birds live. One physics step (the pet's ground ray and move, the logs' colliders) and one
// whole frame of the game loop (steps, logs, birds, coins, camera, score, the pet's animator).
#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneLoop.h"
#include "engine/Scene/Transform.h"
#include "game/Management/InputManager.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"
#include "game/Minigames/Upstream/CJMapGenerator.h"
#include "game/Minigames/Upstream/CJPlayerCharacter.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float frame = 1.0f / 30.0f;

struct BusyRound {
    CJMapGenerator* map = nullptr;
    CJPlayerCharacter* pet = nullptr;

    BusyRound()
    {
        engine::Application::Reset();
        engine::Random::Seed(3);
        engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        auto* host = engine::GameObject::Create("MinigameManager")->AddComponent<MinigameManager>();
        MinigameScenes::RegisterAll();
        MinigameScenes::Load(Minigame::Upstream);
        for (int i = 0; i < 5; ++i) {
            engine::Application::StepFrame(frame);
        }
        host->Initialize(Minigame::Upstream, {});
        map = engine::Object::FindFirstObjectOfType<CJMapGenerator>();
        pet = engine::Object::FindFirstObjectOfType<CJPlayerCharacter>();
        // Every new row with its coin and its bird.
        map->coinProbabilityManager = -1;
        map->birdProbabilityManager = -1;
        for (int i = 0; i < 60; ++i) {
            Climb();
        }
    }
    ~BusyRound() { engine::Application::Reset(); }

    // Carries the pet up half a unit a frame, rising, so the camera climbs with it; in a spring
    // boost, so the birds it meets pay a coin instead of ending the round.
    void Climb()
    {
        pet->isSpring = true;
        pet->transform()->position(pet->transform()->position() + engine::Vector3(0.0f, 0.5f, 0.0f));
        pet->verticalSpeed(15.0f);
        engine::Application::StepFrame(frame);
    }
};

void UpstreamFixedStep(benchmark::State& state)
{
    BusyRound round;
    for (auto _ : state) {
        round.pet->verticalSpeed(-5.0f);
        engine::SceneLoop::FixedUpdate();
        engine::PhysicsWorld::Get().Step(engine::Time::fixedDeltaTime());
    }
    state.counters["logs"] = static_cast<double>(round.map->transform()->childCount());
}
BENCHMARK(UpstreamFixedStep)->Unit(benchmark::kMicrosecond);

void UpstreamBusyFrame(benchmark::State& state)
{
    BusyRound round;
    for (auto _ : state) {
        round.Climb();
    }
    state.counters["objects"] = static_cast<double>(round.map->transform()->childCount());
}
// A fixed climb of 600 frames (about 60 rows): coins nobody took stay where they are, so the frame
// grows a little with the length of the round.
BENCHMARK(UpstreamBusyFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace

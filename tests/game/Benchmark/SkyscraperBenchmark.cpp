// SPDX-License-Identifier: MIT
// Skyscraper's cost on the CPU, with the null renderer, in a busy round: a tower of 30 to 50 frozen floors, a
// floor on the hook and one dropped every second, falling, landing and freezing, the crane held still
// over the tower so no floor is lost. One fixed step of the physics world, and one whole frame of the
// game loop.
#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Input/Input.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/EventSystem.h"
#include "game/Management/InputManager.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"
#include "game/Minigames/Skyscraper/BBBuildingBlock.h"
#include "game/Minigames/Skyscraper/BBGameManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float frame = 1.0f / 30.0f;
constexpr int towerFloors = 30;
// Twenty more floors dropped during the measured frames keep the score under 153, where bombs begin.
constexpr int measuredFrames = 600;

void Frames(float seconds)
{
    for (float left = seconds; left > 1e-4f; left -= frame) {
        engine::Application::StepFrame(frame);
    }
}

void Tap()
{
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {40.0f, 40.0f});
    engine::Application::StepFrame(frame);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {40.0f, 40.0f});
    engine::Application::StepFrame(frame);
}

// A round with the tower built straight up under a crane held still.
BBGameManager* BusyRound()
{
    engine::Application::Reset();
    engine::Screen::SetSize(540, 960);
    engine::Input::Reset();
    engine::EventSystem::Reset();
    engine::EventSystem::Install();
    engine::Random::Seed(7);
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    auto* host = engine::GameObject::Create("MinigameManager")->AddComponent<MinigameManager>();
    MinigameScenes::RegisterAll();
    MinigameScenes::Load(Minigame::Skyscraper);
    Frames(0.2f);
    host->Initialize(Minigame::Skyscraper, {});
    Frames(0.2f);
    auto* game = engine::Object::FindFirstObjectOfType<BBGameManager>();
    engine::Tweens::Kill(game->gameObject());
    game->transform()->eulerAngles({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < towerFloors; ++i) {
        Tap();
        Frames(0.7f);
    }
    Frames(2.0f);
    return game;
}

void SkyscraperFixedStep(benchmark::State& state)
{
    BBGameManager* game = BusyRound();
    Tap();
    for (auto _ : state) {
        engine::PhysicsWorld::Get().Step(engine::Time::fixedDeltaTime());
    }
    state.counters["floors"] = static_cast<double>(game->buildingBlocks().size());
    engine::Application::Reset();
}
BENCHMARK(SkyscraperFixedStep)->Unit(benchmark::kMicrosecond);

void SkyscraperFrame(benchmark::State& state)
{
    BBGameManager* game = BusyRound();
    int frames = 0;
    for (auto _ : state) {
        // A floor dropped every second of play keeps one falling and landing throughout.
        const int phase = frames++ % 30;
        if (phase == 0) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Began, {40.0f, 40.0f});
        } else if (phase == 1) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {40.0f, 40.0f});
        }
        engine::Application::StepFrame(frame);
    }
    state.counters["floors"] = static_cast<double>(game->buildingBlocks().size());
    engine::Application::Reset();
}
BENCHMARK(SkyscraperFrame)->Unit(benchmark::kMicrosecond)->Iterations(measuredFrames);

} // namespace

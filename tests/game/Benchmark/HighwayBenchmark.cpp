// SPDX-License-Identifier: MIT
// A busy round of Highway on the CPU, with the null renderer: the scene loaded and left to fill its
// lanes with cars for 15 seconds, then the pet kept running ahead of the camera (off the lanes, so it
// never dies) while the road removes rows behind and lays new ones ahead. Measured: one physics fixed
// step over every car's trigger, and one whole frame of the game loop.
#include "engine/App/Application.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Highway/FRGenerateMap.h"
#include "game/Minigames/Highway/FRPlayerCharacter.h"
#include "game/Minigames/Highway/FRTrap.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/MinigameScenes.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float frame = 1.0f / 30.0f;

struct BusyRoad {
    FRPlayerCharacter* pet = nullptr;
    FRGenerateMap* map = nullptr;
};

BusyRoad LoadBusyRoad()
{
    engine::Application::Reset();
    MinigameScenes::RegisterAll();
    MinigameScenes::Load(Minigame::Highway);
    engine::Application::StepFrames(2, frame);
    BusyRoad road{engine::Object::FindFirstObjectOfType<FRPlayerCharacter>(),
                  engine::Object::FindFirstObjectOfType<FRGenerateMap>()};
    // Every lane's cars, fifteen seconds' worth: as many as the road ever holds.
    engine::Application::StepFrames(15 * 30, frame);
    MinigameManager::OnInitialize.Raise();
    return road;
}

// The pet beside the road and ahead of the camera: the camera chases it and the rows roll on.
void RunAhead(const BusyRoad& road, float z)
{
    road.pet->transform()->localPosition({40.0f, 0.0f, z});
}

void HighwayFixedStep(benchmark::State& state)
{
    LoadBusyRoad();
    for (auto _ : state) {
        engine::PhysicsWorld::Get().Step(1.0f / 50.0f);
    }
    state.counters["cars"] = static_cast<double>(engine::Object::FindObjectsOfType<FRTrap>().size());
    engine::Application::Reset();
}
BENCHMARK(HighwayFixedStep)->Unit(benchmark::kMicrosecond);

void HighwayFrame(benchmark::State& state)
{
    const BusyRoad road = LoadBusyRoad();
    float z = 0.0f;
    for (auto _ : state) {
        z += 0.5f;
        RunAhead(road, z);
        engine::Application::StepFrame(frame);
    }
    state.counters["cars"] = static_cast<double>(engine::Object::FindObjectsOfType<FRTrap>().size());
    state.counters["rows"] = static_cast<double>(road.map->currentRows().size());
    engine::Application::Reset();
}
BENCHMARK(HighwayFrame)->Unit(benchmark::kMicrosecond);

} // namespace

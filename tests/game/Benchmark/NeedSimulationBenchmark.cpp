// SPDX-License-Identifier: MIT
// The start-up catch-up of a year of closed time, one step per minute.
#include "game/Data/CharacterGameData.h"
#include "game/Management/NeedSimulation.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float yearMinutes = 365.0f * 24.0f * 60.0f;

CharacterGameData FullPet()
{
    CharacterGameData pet;
    for (CharacterStatGameData* need : {&pet.health, &pet.fun, &pet.energy, &pet.food, &pet.hygiene}) {
        *need = CharacterStatGameData(100);
    }
    return pet;
}

void YearOfClosedTime(benchmark::State& state)
{
    const CharacterGameData pet = FullPet();
    for (auto _ : state) {
        benchmark::DoNotOptimize(NeedSimulation::Run(pet, yearMinutes, false));
    }
}
BENCHMARK(YearOfClosedTime)->Unit(benchmark::kMicrosecond);

// Every minute of the year stepped: a need of maximum 0 never falls, so the needs never all settle
// at zero and nothing ends the walk early.
void YearOfClosedTimeEveryMinute(benchmark::State& state)
{
    CharacterGameData pet = FullPet();
    pet.fun = CharacterStatGameData(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(NeedSimulation::Run(pet, yearMinutes, false));
    }
}
BENCHMARK(YearOfClosedTimeEveryMinute)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

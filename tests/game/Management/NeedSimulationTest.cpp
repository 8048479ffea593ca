// SPDX-License-Identifier: MIT
#include "game/Management/NeedSimulation.h"

#include "game/Data/CharacterGameData.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct Values {
    int fun;
    int energy;
    int food;
    int hygiene;
    int health;
};

CharacterStatGameData Stat(int max, int value)
{
    CharacterStatGameData stat(max);
    stat.value = value;
    return stat;
}

// Every need of maximum `max` except where `maxima` says otherwise.
CharacterGameData Pet(Values values, Values maxima = {100, 100, 100, 100, 100})
{
    CharacterGameData pet;
    pet.fun = Stat(maxima.fun, values.fun);
    pet.energy = Stat(maxima.energy, values.energy);
    pet.food = Stat(maxima.food, values.food);
    pet.hygiene = Stat(maxima.hygiene, values.hygiene);
    pet.health = Stat(maxima.health, values.health);
    return pet;
}

constexpr Values full{100, 100, 100, 100, 100};
constexpr float day = 24 * 60;
constexpr float year = 365 * day;

TEST(NeedSimulation, ClosedTimeAgainstHandComputedResults)
{
    struct Case {
        const char* name;
        CharacterGameData pet;
        float minutes;
        bool sleeping;
        Values expected;
    };
    const Case cases[] = {
        {"no time", Pet({40, 50, 60, 70, 80}), 0, false, {40, 50, 60, 70, 80}},
        {"negative time", Pet({40, 50, 60, 70, 80}), -5, false, {40, 50, 60, 70, 80}},
        // One step lowers a need of maximum 100 by a thirtieth: it rounds back.
        {"one minute", Pet(full), 1, false, full},
        // Health reached 101.8 in the loop and is held to its maximum when stored.
        {"90 minutes", Pet(full), 90, false, {97, 97, 97, 97, 100}},
        // Up by 30 while all four stayed at or above half, down by as much once all were below.
        {"3000 minutes", Pet(full), 3000, false, {0, 0, 0, 0, 100}},
        {"4000 minutes", Pet(full), 4000, false, {0, 0, 0, 0, 80}},
        {"10000 minutes", Pet(full), 10000, false, {0, 0, 0, 0, 0}},
        // Some above half, some below, none below a tenth: health stays.
        {"one low need", Pet({100, 100, 20, 100, 100}), 60, false, {98, 98, 18, 98, 100}},
        {"one very low need", Pet({100, 100, 9, 100, 100}), 60, false, {98, 98, 7, 98, 99}},
        // 100 - 1440/30 = 52 for the four, still at or above half, so health gains 1440/50 = 28.8.
        {"a day awake", Pet({100, 100, 100, 100, 50}), day, false, {52, 52, 52, 52, 79}},
        {"a day asleep", Pet({100, 100, 100, 100, 50}), day, true, {52, 100, 52, 52, 79}},
        {"a year awake", Pet(full), year, false, {0, 0, 0, 0, 0}},
        {"a year asleep", Pet(full), year, true, {0, 100, 0, 0, 0}},
        // Asleep, energy comes out full even when not a single step ran.
        {"asleep without a minute", Pet({40, 10, 60, 70, 80}), 0, true, {40, 100, 60, 70, 80}},
        // A dead pet is simulated from 0 like any other: 60 × 0.02 = 1.2.
        {"dead pet with full needs", Pet({100, 100, 100, 100, 0}), 60, false, {98, 98, 98, 98, 1}},
        // Halves round to even: 1500 / 3000 = 0.5 per minute.
        {"half to even up",
         Pet({1500, 1500, 1500, 1500, 100}, {1500, 1500, 1500, 1500, 5000}),
         1,
         false,
         {1500, 1500, 1500, 1500, 101}},
        {"half to even down",
         Pet({1500, 1500, 1500, 1500, 100}, {1500, 1500, 1500, 1500, 5000}),
         3,
         false,
         {1498, 1498, 1498, 1498, 103}},
        // A maximum below zero holds the stored value at that maximum.
        {"negative maximum",
         Pet({100, 100, 100, 100, 100}, {100, 100, -5, 100, 100}),
         1,
         false,
         {100, 100, -5, 100, 100}},
    };
    for (const Case& c : cases) {
        const NeedSimulation::Result result = NeedSimulation::Run(c.pet, c.minutes, c.sleeping);
        EXPECT_EQ(result.fun, c.expected.fun) << c.name;
        EXPECT_EQ(result.energy, c.expected.energy) << c.name;
        EXPECT_EQ(result.food, c.expected.food) << c.name;
        EXPECT_EQ(result.hygiene, c.expected.hygiene) << c.name;
        EXPECT_EQ(result.health, c.expected.health) << c.name;
    }
}

TEST(NeedSimulation, OneStepPerStartedMinute)
{
    // Maxima where one step moves a need by exactly one unit, so the result counts the steps.
    const CharacterGameData pet = Pet({3000, 3000, 3000, 3000, 2500}, {3000, 3000, 3000, 3000, 5000});
    struct Case {
        float minutes;
        int steps;
    };
    for (const Case c :
         {Case{0.5f, 1}, Case{1.0f, 1}, Case{1.01f, 2}, Case{2.5f, 3}, Case{3.0f, 3}, Case{0.0f, 0}}) {
        const NeedSimulation::Result result = NeedSimulation::Run(pet, c.minutes, false);
        EXPECT_EQ(result.fun, 3000 - c.steps) << c.minutes;
        EXPECT_EQ(result.health, 2500 + c.steps) << c.minutes;
        EXPECT_EQ(NeedSimulation::StepCount(c.minutes), c.steps) << c.minutes;
    }
}

// A single-precision step counter stops growing at 2^24 minutes (about 32 years) and never ends.
TEST(NeedSimulation, AbsenceBeyondAFloatCounterEnds)
{
    const float minutes = 33554432.0f; // 2^25
    EXPECT_EQ(NeedSimulation::StepCount(minutes), 33554432);
    const auto started = std::chrono::steady_clock::now();
    const NeedSimulation::Result result = NeedSimulation::Run(Pet(full), minutes, false);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(result.fun + result.energy + result.food + result.hygiene + result.health, 0);
}

TEST(NeedSimulation, UnchangingNeedsEndEarlyWithTheirValues)
{
    // Zero maxima never change: the run must not walk a year of identical steps to say so.
    const NeedSimulation::Result result =
        NeedSimulation::Run(Pet({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}), 1.0e12f, false);
    EXPECT_EQ(result.fun + result.energy + result.food + result.hygiene + result.health, 0);
}

} // namespace

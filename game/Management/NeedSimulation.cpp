// SPDX-License-Identifier: MIT
#include "game/Management/NeedSimulation.h"

#include "engine/Core/Numeric.h"
#include "game/Data/CharacterGameData.h"

#include <cmath>
#include <limits>

namespace {

struct Need {
    float value;
    float max;
};

struct State {
    Need fun;
    Need energy;
    Need food;
    Need hygiene;
    Need health;

    bool operator==(const State& other) const
    {
        const auto same = [](Need a, Need b) { return a.value == b.value; };
        return same(fun, other.fun) && same(energy, other.energy) && same(food, other.food) &&
               same(hygiene, other.hygiene) && same(health, other.health);
    }
};

// Both rounded to single precision once, as the game has always stepped with them.
const float statesRate = 1.0f / NeedSimulation::maxStatesMinutes;
const float healthRate = 1.0f / NeedSimulation::maxHealthMinutes;

Need Read(const CharacterStatGameData& stat)
{
    return Need{static_cast<float>(stat.value), static_cast<float>(stat.max)};
}

bool AtOrAboveHalf(Need need)
{
    return need.value >= need.max * 0.5f;
}

bool BelowTenth(Need need)
{
    return need.value < need.max / 10.0f;
}

void Step(State& state)
{
    for (Need* need : {&state.fun, &state.energy, &state.food, &state.hygiene}) {
        need->value -= need->max * statesRate;
    }
    const Need four[] = {state.fun, state.energy, state.food, state.hygiene};
    bool allHigh = true;
    bool allLow = true;
    bool anyVeryLow = false;
    for (Need need : four) {
        const bool high = AtOrAboveHalf(need);
        allHigh = allHigh && high;
        allLow = allLow && !high;
        anyVeryLow = anyVeryLow || BelowTenth(need);
    }
    const float change = state.health.max * healthRate;
    if (allHigh) {
        state.health.value += change;
    } else if (allLow || anyVeryLow) {
        state.health.value -= change;
    }
}

// Every need is under zero and still falling, with a positive maximum: every later step keeps all
// five under zero, so each would be stored as 0 whatever the minutes left.
bool SettledAtZero(const State& state)
{
    for (Need need : {state.fun, state.energy, state.food, state.hygiene, state.health}) {
        if (need.max <= 0.0f || need.value >= 0.0f) {
            return false;
        }
    }
    return true;
}

// Clamped before it becomes an int, so that a value driven far out by a corrupt maximum cannot overflow.
int Stored(float value, const CharacterStatGameData& stat)
{
    const double held =
        engine::ClampMinThenMax(engine::RoundHalfEven(value), 0.0, static_cast<double>(stat.max));
    return static_cast<int>(held);
}

} // namespace

std::int64_t NeedSimulation::StepCount(float minutes)
{
    if (!(minutes > 0.0f)) {
        return 0;
    }
    // A float counter stops counting at 2^24, so the count is an integer; an absence too long for one
    // is as good as endless, and the early ends in Run stop it long before.
    const double steps = std::ceil(static_cast<double>(minutes));
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2);
    return steps >= limit ? static_cast<std::int64_t>(limit) : static_cast<std::int64_t>(steps);
}

NeedSimulation::Result NeedSimulation::Run(const CharacterGameData& character, float minutes, bool isSleeping)
{
    State state{Read(character.fun), Read(character.energy), Read(character.food), Read(character.hygiene),
                Read(character.health)};
    const std::int64_t steps = StepCount(minutes);
    for (std::int64_t step = 0; step < steps; ++step) {
        const State before = state;
        Step(state);
        // A step that changed nothing repeats forever (zero maxima, or values too large for the
        // change to register), and past SettledAtZero nothing stored can change.
        if (state == before || SettledAtZero(state)) {
            break;
        }
    }
    Result result;
    result.fun = Stored(state.fun.value, character.fun);
    result.food = Stored(state.food.value, character.food);
    result.energy = isSleeping ? Stored(state.energy.max, character.energy)
                               : Stored(state.energy.value, character.energy);
    result.hygiene = Stored(state.hygiene.value, character.hygiene);
    result.health = Stored(state.health.value, character.health);
    return result;
}

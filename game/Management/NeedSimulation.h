// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

struct CharacterGameData;

// The passage of time on the pet's needs, minute by minute, in single precision: fun, energy, food and
// hygiene each fall by their maximum over 3000 minutes, and health rises or falls by its maximum over
// 5000 minutes depending on the other four. Pure: TimeManager writes the result into the record.
class NeedSimulation {
public:
    static constexpr float maxHealthMinutes = 5000.0f;
    static constexpr float maxStatesMinutes = 3000.0f;

    // What the needs' setters store: each simulated value rounded half to even, then held to
    // 0 .. its maximum (below 0 gives 0, then above the maximum gives the maximum).
    struct Result {
        int fun = 0;
        int energy = 0;
        int food = 0;
        int hygiene = 0;
        int health = 0;
    };

    // Runs one step per started minute (0.5 and 1 run one, 2.5 runs three; none at or below 0).
    // Asleep, energy comes out at its maximum, while the simulated energy still steers health.
    static Result Run(const CharacterGameData& character, float minutes, bool isSleeping);

    // The number of steps Run takes for `minutes`, before any early end.
    static std::int64_t StepCount(float minutes);
};

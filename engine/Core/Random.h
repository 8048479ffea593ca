// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace engine {

// Uniform random numbers for game code, on one shared generator whose seed tests can fix.
class Random {
public:
    // Uniform over min <= n < max; returns min when the range is empty.
    static int Range(int min, int max);
    // Uniform over [min, max], both ends included.
    static float Range(float min, float max);
    static float Value(); // [0, 1]
    static void Seed(std::uint32_t seed);

private:
    static std::mt19937& Generator();
};

} // namespace engine

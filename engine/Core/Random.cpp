// SPDX-License-Identifier: MIT
#include "engine/Core/Random.h"

namespace engine {

// Draws uniform numbers from one function-local Mersenne Twister, created on first use from a
// random_device seed. Both ranges, and Value through the float one, advance that same state, so a
// fixed seed repeats results only for the same order of calls.
std::mt19937& Random::Generator()
{
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

int Random::Range(int min, int max)
{
    if (max <= min) {
        return min;
    }
    // This distribution includes both ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(Generator());
}

float Random::Range(float min, float max)
{
    if (max <= min) {
        return min;
    }
    // uniform_real_distribution excludes its upper end; nextafter puts max back in.
    std::uniform_real_distribution<float> distribution(min, std::nextafter(max, max + 1.0f));
    float value = distribution(Generator());
    return value > max ? max : value;
}

float Random::Value()
{
    return Range(0.0f, 1.0f);
}

void Random::Seed(std::uint32_t seed)
{
    Generator().seed(seed);
}

} // namespace engine

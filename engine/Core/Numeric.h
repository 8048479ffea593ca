// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Rounds to the nearest integer with halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double value)
{
    return std::nearbyint(value); // the default floating-point environment rounds to nearest-even
}

inline int RoundToInt(double value)
{
    return static_cast<int>(RoundHalfEven(value));
}

// "Below min gives min, then above max gives max": when max < min the result is max. Never std::clamp,
// whose behaviour is undefined for that case and which the game's need clamps depend on.
template <typename T> constexpr T ClampMinThenMax(T value, T min, T max)
{
    if (value < min) {
        value = min;
    }
    if (value > max) {
        value = max;
    }
    return value;
}

} // namespace engine

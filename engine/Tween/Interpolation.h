// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

namespace engine {

// Values a property tween can move between. t may leave [0, 1] (back and elastic easings); exactly 1
// gives the end value bit for bit, so a finished tween never leaves a rounding error behind.
template <typename V> V Interpolate(V from, V to, float t)
{
    return t == 1.0f ? to : from + (to - from) * t;
}

inline Color Interpolate(Color from, Color to, float t)
{
    return t == 1.0f ? to : Lerp(from, to, t);
}

// The shorter way round, whatever the two rotations' signs.
inline Quaternion Interpolate(Quaternion from, Quaternion to, float t)
{
    return t == 1.0f ? to : glm::slerp(from, to, t);
}

} // namespace engine

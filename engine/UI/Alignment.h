// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

namespace engine {

// Where content sits inside a box: text in its rectangle, a layout group's children in its area.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The alignment as fractions of the box: x 0 left to 1 right, y 0 bottom to 1 top.
inline Vector2 AlignmentFraction(Alignment alignment)
{
    // The enumeration runs row by row, three to a row, from the top.
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

} // namespace engine

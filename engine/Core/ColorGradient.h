// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Colours at positions over 0..1, blended linearly between neighbours; a position before the first
// key or after the last takes that key's colour. What a designer would draw as a gradient strip.
class ColorGradient {
public:
    struct Key {
        float position;
        Color color;
    };

    ColorGradient() = default;
    // Keys in any order; they are sorted by position.
    ColorGradient(std::initializer_list<Key> keys);

    // White when the gradient has no keys.
    Color Evaluate(float position) const;

private:
    std::vector<Key> stops;
};

} // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/Core/ColorGradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Sorts the keys once at construction, so that Evaluate can scan for the first key at or beyond
// the position and blend from the one before. Keys sharing a position keep their given order,
// which makes a hard step: the first colour applies at that position, the last just above it.
ColorGradient::ColorGradient(std::initializer_list<Key> keys) : stops(keys)
{
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Key& a, const Key& b) { return a.position < b.position; });
}

Color ColorGradient::Evaluate(float position) const
{
    if (stops.empty()) {
        return Color::White();
    }
    // NaN (a bar whose maximum is 0 divides 0 by 0) takes the first colour, like an empty bar.
    if (std::isnan(position) || position <= stops.front().position) {
        return stops.front().color;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Key& next = stops[i];
        if (position <= next.position) {
            const Key& previous = stops[i - 1];
            const float span = next.position - previous.position;
            // Between keys at 0.2 and 0.6, position 0.3 blends by 0.1 / 0.4 = 0.25.
            return span > 0.0f ? Lerp(previous.color, next.color, (position - previous.position) / span)
                               : next.color;
        }
    }
    return stops.back().color;
}

} // namespace engine

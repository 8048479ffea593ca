// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

namespace engine {

// An axis-aligned rectangle: x, y is the bottom-left corner (y up), sizes are never negative by
// convention but nothing here enforces it.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges included on the low side and the high side alike, so a touch on a shared border hits both.
    bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <glm/geometric.hpp>

namespace engine {

// A half-line in world space. The direction is kept normalised, so distances along it are world units.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(Vector3 from, Vector3 towards)
        : origin(from),
          direction(glm::length(towards) > 0.0f ? glm::normalize(towards) : Vector3(0.0f, 0.0f, 1.0f))
    {
    }

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine

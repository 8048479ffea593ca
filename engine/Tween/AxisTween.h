// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Transform.h"
#include "engine/Tween/PropertyTween.h"
#include "engine/Tween/Space.h"

namespace engine {

// Moves one coordinate of a transform's position and leaves the other two to whoever else moves them,
// so tweens on x and on z of one object run side by side.
class AxisTween : public PropertyTween<Transform, float> {
public:
    enum class Coordinate { X, Y, Z };

    AxisTween(Handle<Transform> target, Coordinate coordinate, float to, Space space);
};

} // namespace engine

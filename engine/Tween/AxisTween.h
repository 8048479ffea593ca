// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Transform.h"
#include "engine/Tween/PropertyTween.h"
#include "engine/Tween/Space.h"

namespace engine {

enum class Axis { X, Y, Z };

// Moves one coordinate of a transform's position and leaves the other two to whoever else moves them,
// so tweens on x and on z of one object run side by side.
class AxisTween : public PropertyTween<Transform, float> {
public:
    AxisTween(Handle<Transform> target, Axis axis, float to, Space space);
};

} // namespace engine

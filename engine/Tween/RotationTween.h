// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Transform.h"
#include "engine/Tween/PropertyTween.h"
#include "engine/Tween/Space.h"

namespace engine {

// Turns a transform, in world or parent space, to a rotation the shorter way round: from a facing of
// 350 degrees about y to one of 10 it turns through 0, never back through 180.
class RotationTween : public PropertyTween<Transform, Quaternion> {
public:
    RotationTween(Handle<Transform> target, Quaternion to, Space space);
};

} // namespace engine

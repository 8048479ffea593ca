// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Transform.h"
#include "engine/Tween/PropertyTween.h"
#include "engine/Tween/Space.h"

namespace engine {

// Moves a transform's position, in world or parent space, to a point.
class PositionTween : public PropertyTween<Transform, Vector3> {
public:
    PositionTween(Handle<Transform> target, Vector3 to, Space space);

    static Vector3 Read(const Transform& transform, Space space);
    static void Write(Transform& transform, Space space, Vector3 position);
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Transform.h"
#include "engine/Tween/PropertyTween.h"

namespace engine {

// Scales a transform (its local scale) to a value.
class ScaleTween : public PropertyTween<Transform, Vector3> {
public:
    ScaleTween(Handle<Transform> target, Vector3 to);
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <limits>

namespace engine {

// Moves `current` towards `target` like a critically damped spring: no overshoot, and a target that
// moves every frame is followed smoothly. `velocity` is the caller's state, kept between calls and
// updated here. `smoothTime` is roughly the time to reach the target, in seconds; `maxSpeed` caps the
// speed in units per second. A zero or negative deltaTime leaves both values as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace engine

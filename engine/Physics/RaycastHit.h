// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

namespace engine {

class Collider;

// One collider crossed by a ray. The pointer is valid for the frame of the query only; keep a
// Handle<Collider> to hold on to it longer.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
    Vector3 point{0.0f};
    Vector3 normal{0.0f}; // points out of the other collider, towards the receiving one
};

// What a component is told when its object starts touching another: `collider` and `rigidbody` are
// the other side's (rigidbody null for a collider without one). Pointers are valid during the call.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity{0.0f}; // the other body's velocity minus the receiver's
};

} // namespace engine

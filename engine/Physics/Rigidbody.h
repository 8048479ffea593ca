// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Physics/RigidbodyConstraints.h"
#include "engine/Scene/Component.h"

#include <optional>

namespace engine {

enum class ForceMode {
    Force,          // newtons, spread over the fixed step
    Acceleration,   // like Force, ignoring mass
    Impulse,        // an instant change of momentum
    VelocityChange, // like Impulse, ignoring mass
};

// Makes the colliders on its object one simulated body. A dynamic body is moved by the simulation and
// writes its object's transform after every fixed step; a kinematic one follows its transform (or
// MovePosition) and pushes dynamic bodies aside. Colliders on child objects without a body of their own
// move with the transform and report their contacts to this object too. The body itself lives in the
// PhysicsWorld; this component keeps the settings and the state the game reads.
class Rigidbody : public Component {
public:
    float mass() const { return bodyMass; }
    // Clamped to a small positive value: a body always has mass.
    void mass(float value);
    bool useGravity() const { return gravity; }
    void useGravity(bool value) { gravity = value; }
    bool isKinematic() const { return kinematic; }
    void isKinematic(bool value) { kinematic = value; }
    RigidbodyConstraints constraints() const { return frozen; }
    void constraints(RigidbodyConstraints value) { frozen = value; }

    // World units per second, as of the last fixed step or the last write. Frozen axes read zero.
    Vector3 velocity() const { return linearVelocity; }
    void velocity(Vector3 value);
    Vector3 angularVelocity() const { return spin; } // radians per second, world axes
    void angularVelocity(Vector3 value);

    // Applied at the next fixed step; forces added before it add up.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // Takes the body to a world position during the next fixed step. A kinematic body gets there with
    // the velocity the move implies, so it pushes what it meets.
    void MovePosition(Vector3 position);

private:
    friend class PhysicsWorld;

    float bodyMass = 1.0f;
    bool gravity = true;
    bool kinematic = false;
    RigidbodyConstraints frozen = RigidbodyConstraints::None;

    Vector3 linearVelocity{0.0f};
    Vector3 spin{0.0f};
    bool velocityWritten = false;
    Vector3 pendingForce{0.0f}; // Force and Acceleration, as a force
    Vector3 pendingImpulse{0.0f};
    std::optional<Vector3> pendingMove;
};

} // namespace engine

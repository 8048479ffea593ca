// SPDX-License-Identifier: MIT
#include "engine/Physics/Rigidbody.h"

#include <algorithm>

namespace engine {
namespace {

// Stores what game code asks of a body, as sums, flags and a target that PhysicsWorld picks up at
// the next step.
constexpr float MinimumMass = 1e-7f;

} // namespace

void Rigidbody::mass(float value)
{
    // With this argument order NaN also becomes the minimum.
    bodyMass = std::max(MinimumMass, value);
}

void Rigidbody::velocity(Vector3 value)
{
    linearVelocity = value;
    velocityWritten = true;
}

void Rigidbody::angularVelocity(Vector3 value)
{
    spin = value;
    velocityWritten = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    switch (mode) {
    case ForceMode::Force:
        pendingForce += force;
        break;
    case ForceMode::Acceleration:
        // Multiplying by mass cancels Bullet's later division; the mass used is the one at the
        // time of the call.
        pendingForce += force * bodyMass;
        break;
    case ForceMode::Impulse:
        pendingImpulse += force;
        break;
    case ForceMode::VelocityChange:
        pendingImpulse += force * bodyMass;
        break;
    }
}

void Rigidbody::MovePosition(Vector3 position)
{
    pendingMove = position;
}

} // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/Physics/Collider.h"

#include "engine/Physics/PhysicsWorld.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/GameObject.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace engine {

// Puts a collider into the shared PhysicsWorld while it is enabled and takes it out when disabled;
// the attached Rigidbody is searched for afresh on each call.
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const
{
    return gameObject()->GetComponentInParent<Rigidbody>(true);
}

void Collider::OnEnable()
{
    PhysicsWorld::Get().Add(this);
}

void Collider::OnDisable()
{
    PhysicsWorld::Get().Remove(this);
}

} // namespace engine

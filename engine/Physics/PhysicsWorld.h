// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Ray.h"
#include "engine/Core/Subscription.h"
#include "engine/Physics/RaycastHit.h"
#include "engine/Scene/Handle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
struct btOverlapFilterCallback;

namespace engine {

class Collider;
class Rigidbody;

// The one Bullet world shared by every loaded scene: each live collider is one Bullet object in it.
// Stepped in the application's fixed-step phase, after the components' FixedUpdate: transforms that code
// moved are copied in, the world is simulated, dynamic bodies write their transforms back, and the contacts
// that began or ended are delivered to the components of both objects. Never destroyed, like the scene
// registry.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    Vector3 gravity() const { return worldGravity; }
    void gravity(Vector3 value) { worldGravity = value; }

    // Called by Collider when it goes live and when it stops; a collider that stops mid-contact is
    // dropped from its contacts without an exit call.
    void Add(Collider* collider);
    void Remove(Collider* collider);

    // One fixed step of `deltaTime` seconds.
    void Step(float deltaTime);

    // Every collider the ray crosses within maxDistance whose object's layer is in layerMask, triggers
    // included, in no particular order. Sees transforms as they are now, not as of the last step.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask);

    std::size_t bodyCount() const { return bodies.size(); }

    struct Body;

private:
    PhysicsWorld();
    ~PhysicsWorld();

    Body* Find(const Collider* collider) const;
    bool Drives(const Collider* collider) const;
    // Drops a collider's pairs without exit calls (it left the simulation or was rebuilt).
    void ForgetContacts(const Collider* collider);
    // Copies transforms and settings into Bullet, rebuilding bodies whose kind or shape changed.
    void SyncIn(bool stepping);
    void Build(Body& body);
    void Unbuild(Body& body);
    void WriteBack(Body& body);
    void CollectContacts();

    Vector3 worldGravity{0.0f, -9.81f, 0.0f};
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;
    Subscription fixedStepHook;
    // In the order the colliders went live, so stepping and event order never depend on addresses.
    std::vector<std::unique_ptr<Body>> bodies;

    // Touching pairs after the last step, keyed by the two colliders' creation serials (lower first).
    struct Contact {
        Handle<Collider> first;
        Handle<Collider> second;
        bool trigger = false;
    };
    std::map<std::pair<std::uint64_t, std::uint64_t>, Contact> touching;
};

} // namespace engine

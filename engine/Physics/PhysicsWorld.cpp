// SPDX-License-Identifier: MIT
#include "engine/Physics/PhysicsWorld.h"

#include "engine/App/Application.h"
#include "engine/App/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/ComponentMessages.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// Mirrors live colliders into a Bullet world, steps it and reports touches. Add builds a Bullet
// object per collider, and each Step keeps a fixed order: SyncIn copies transforms, settings and
// pending Rigidbody input in, Bullet simulates, WriteBack copies dynamic poses and velocities out,
// and CollectContacts compares the touching pairs with the last step's and calls the hooks.
// RaycastAll runs SyncIn too, but leaves pending input for the next step. The Body records are the
// shared state: they hold what Bullet was last given, so SyncIn can tell a change made by code
// from the simulation's own results.
enum class BodyKind { Static, Kinematic, Dynamic };

// Bullet keeps contact points a little before surfaces meet; only points at or inside the surface
// count as touching, so an enter is never reported for a near miss.
constexpr float TouchDistance = 0.001f;
// A ray of unlimited length still needs an end point; this is far past any scene.
constexpr float LongestRay = 1.0e5f;

btVector3 ToBullet(Vector3 v)
{
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBullet(Quaternion q)
{
    return {q.x, q.y, q.z, q.w};
}
// Bullet orders a quaternion x, y, z, w, while the engine's constructor takes w first, so the
// components must be reordered here.
Quaternion FromBullet(const btQuaternion& q)
{
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

// Bullet scales forces and impulses by this factor, so a zero blocks an axis: freezing only Y
// gives (1, 0, 1).
btVector3 LinearFactor(RigidbodyConstraints c)
{
    return {HasAll(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasAll(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasAll(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

btVector3 AngularFactor(RigidbodyConstraints c)
{
    return {HasAll(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasAll(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasAll(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// Layer 5 matches a mask with bit 32 set. The range check comes first because shifting a 32-bit
// value by a negative count or by 32 and more is undefined.
bool InMask(int layer, std::uint32_t mask)
{
    return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace

// One collider's record, with the settings its Bullet object was built from. SyncIn compares those
// settings with the live ones to decide on a rebuild.
struct PhysicsWorld::Body {
    // Valid while registered: Collider removes itself in OnDisable, which always runs before it is freed.
    Collider* collider = nullptr;
    Handle<Rigidbody> rigidbody; // the attached one, on this object or an ancestor
    bool drives = false;         // the collider that carries its object's Rigidbody in the simulation
    BodyKind kind = BodyKind::Static;
    bool trigger = false;
    std::vector<float> shapeKey;
    Vector3 scale{1.0f};
    // Zero unless the body is dynamic; Bullet treats zero mass as immovable.
    float mass = 0.0f;
    bool built = false;

    // The Bullet object points at the shape and the motion state without owning them. Members are
    // destroyed in reverse order, so it must stay declared after both.
    std::unique_ptr<btCollisionShape> shape;
    // Set for kinematic bodies only; null for the other kinds.
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> object;

    // The object's world pose as last copied in or written back: a difference means code moved it.
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The Bullet pose before the step, for putting frozen axes back.
    btTransform before;
};

namespace {

// Reads back the pointer Build stored on the Bullet object; null for an object without one.
PhysicsWorld::Body* BodyOf(const btCollisionObject* object)
{
    return object != nullptr ? static_cast<PhysicsWorld::Body*>(object->getUserPointer()) : nullptr;
}

// Which pairs Bullet should even look at: two parts of one body never touch, static scenery never
// meets static scenery, and solid contacts need a dynamic body on one side (a kinematic body sliding
// through a wall reports nothing, while any body with a Rigidbody still sets off triggers).
struct PairFilter : btOverlapFilterCallback {
    // A rejected pair gets no contact manifold, so neither the solver nor CollectContacts sees it.
    // Bullet asks when a pair forms, not on every step, which is why a change of kind, trigger or
    // Rigidbody needs a rebuild.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override
    {
        PhysicsWorld::Body* a = BodyOf(static_cast<btCollisionObject*>(proxy0->m_clientObject));
        PhysicsWorld::Body* b = BodyOf(static_cast<btCollisionObject*>(proxy1->m_clientObject));
        if (a == nullptr || b == nullptr) {
            return false;
        }
        if (a->rigidbody.id() != 0 && a->rigidbody == b->rigidbody) {
            return false;
        }
        if (a->kind == BodyKind::Static && b->kind == BodyKind::Static) {
            return false;
        }
        if (!a->trigger && !b->trigger && a->kind != BodyKind::Dynamic && b->kind != BodyKind::Dynamic) {
            return false;
        }
        return true;
    }
};

struct LayerRayCallback : btCollisionWorld::AllHitsRayResultCallback {
    LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t layers)
        : AllHitsRayResultCallback(from, to), mask(layers)
    {
    }
    // Replaces Bullet's own group and mask test. The layer is read from the object at query time,
    // so changing a layer needs no rebuild.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        PhysicsWorld::Body* body = BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return body != nullptr && InMask(body->collider->gameObject()->layer(), mask);
    }
    std::uint32_t mask;
};

// The collider's object, then its Rigidbody's object when that is another one (a child collider).
void Deliver(Collider* collider, const std::function<void(GameObject*)>& send)
{
    GameObject* own = collider->gameObject();
    send(own);
    Rigidbody* body = collider->attachedRigidbody();
    // Checked after the first send, whose hooks may have switched the collider off; the
    // Rigidbody's object then hears nothing.
    if (body != nullptr && body->gameObject() != own && collider->isActiveAndEnabled()) {
        send(body->gameObject());
    }
}

} // namespace

// The first call creates the world and registers its step hook, so nothing is simulated until
// someone asks for it.
PhysicsWorld& PhysicsWorld::Get()
{
    static PhysicsWorld* instance = new PhysicsWorld();
    return *instance;
}

// Each Bullet part keeps raw pointers to the parts passed to it. Members are initialised in the
// header's declaration order, so configuration must stay ahead of dispatcher, and all four parts
// ahead of world.
PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get())),
      filter(std::make_unique<PairFilter>())
{
    // The pair cache keeps only a raw pointer, so the filter member has to outlive its use. It
    // must be in place before the first body is added, or early pairs would go unfiltered.
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    world->setGravity(ToBullet(worldGravity));
    fixedStepHook =
        Application::AddPhaseHook(FramePhase::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

// Defined here because the header only forward-declares the Bullet types and Body, and unique_ptr
// needs complete types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

// A linear search that doubles as the test for whether a collider is registered: null means it is
// not live in this world.
PhysicsWorld::Body* PhysicsWorld::Find(const Collider* collider) const
{
    for (const auto& body : bodies) {
        if (body->collider == collider) {
            return body.get();
        }
    }
    return nullptr;
}

bool PhysicsWorld::Drives(const Collider* collider) const
{
    // Only the first live collider on the Rigidbody's own object carries the body; further ones, and
    // colliders on child objects, ride along with the transform.
    if (collider->gameObject()->GetComponent<Rigidbody>() == nullptr) {
        return false;
    }
    // Siblings that are not registered are skipped. With colliders A then B on one object, B
    // drives while A is off; once A goes live, the next SyncIn finds that B no longer drives and
    // rebuilds it as kinematic.
    for (Collider* sibling : collider->gameObject()->GetComponents<Collider>()) {
        if (sibling == collider) {
            return true;
        }
        if (Find(sibling) != nullptr) {
            return false;
        }
    }
    return false;
}

// Null and already registered colliders are ignored, so a repeated call adds no second body.
void PhysicsWorld::Add(Collider* collider)
{
    if (collider == nullptr || Find(collider) != nullptr) {
        return;
    }
    auto body = std::make_unique<Body>();
    body->collider = collider;
    // Built now rather than at the next step, so a ray cast in the same frame already sees it.
    Build(*body);
    bodies.push_back(std::move(body));
}

void PhysicsWorld::Remove(Collider* collider)
{
    auto found = std::find_if(bodies.begin(), bodies.end(),
                              [collider](const auto& body) { return body->collider == collider; });
    if (found == bodies.end()) {
        return;
    }
    // Must come before the erase, because the world still holds a raw pointer to the Bullet
    // object.
    Unbuild(**found);
    // Erasing in place keeps the other bodies in order; swapping with the last one would change
    // the stepping order.
    bodies.erase(found);
    ForgetContacts(collider);
}

// Matches either side of a pair by creation serial. A collider that is still touching afterwards
// is no longer in the map, so the next step reports the pair as a new enter.
void PhysicsWorld::ForgetContacts(const Collider* collider)
{
    std::uint64_t serial = collider->creationSerial();
    std::erase_if(touching, [serial](const auto& entry) {
        return entry.first.first == serial || entry.first.second == serial;
    });
}

// Expects a Body without Bullet parts: a new one, or one that Unbuild has just cleared. It records
// each setting it uses, so the next SyncIn sees no difference.
void PhysicsWorld::Build(Body& body)
{
    Collider* collider = body.collider;
    Transform* transform = collider->transform();
    Rigidbody* rigidbody = collider->attachedRigidbody();

    body.rigidbody = rigidbody;
    body.drives = Drives(collider);
    if (rigidbody == nullptr) {
        body.kind = BodyKind::Static;
    } else if (body.drives && !rigidbody->isKinematic()) {
        // Only the driving collider can be dynamic. Others under the same Rigidbody become
        // kinematic and follow their transforms, so the simulation never moves one object through
        // two bodies.
        body.kind = BodyKind::Dynamic;
    } else {
        body.kind = BodyKind::Kinematic;
    }
    body.trigger = collider->isTrigger();
    body.shapeKey = collider->shapeKey();
    body.scale = transform->lossyScale();
    body.mass = body.kind == BodyKind::Dynamic ? rigidbody->mass() : 0.0f;

    body.position = transform->position();
    body.rotation = transform->rotation();
    // Bullet's origin is the collider's centre, not the object's. With position (5, 0, 0), no
    // rotation, scale 2 and local centre (0, 1, 0), the body sits at (5, 2, 0); WriteBack undoes
    // the same offset.
    btTransform pose(ToBullet(body.rotation),
                     ToBullet(body.position + body.rotation * (collider->localCenter() * body.scale)));

    body.shape = collider->CreateShape(body.scale);
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (body.kind == BodyKind::Dynamic) {
        body.shape->calculateLocalInertia(body.mass, inertia);
    }
    if (body.kind == BodyKind::Kinematic) {
        body.motion = std::make_unique<btDefaultMotionState>(pose);
    }
    btRigidBody::btRigidBodyConstructionInfo info(body.mass, body.motion.get(), body.shape.get(), inertia);
    // Used when there is no motion state, as for static and dynamic bodies; otherwise Bullet takes
    // the start pose from the motion state.
    info.m_startWorldTransform = pose;
    body.object = std::make_unique<btRigidBody>(info);
    // Bullet keeps this address, so a Body must never move in memory. The list holds unique_ptrs,
    // so growing it moves the pointers and not the Body. The filter reads the pointer, so it has
    // to be set before addRigidBody.
    body.object->setUserPointer(&body);

    int flags = body.object->getCollisionFlags();
    if (body.trigger) {
        // Contacts are still found, so the hooks fire, but the solver does not push the bodies
        // apart.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    if (body.kind == BodyKind::Kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // A sleeping kinematic body would not have its motion state read, so its moves would be
        // missed.
        body.object->setActivationState(DISABLE_DEACTIVATION);
    }
    body.object->setCollisionFlags(flags);
    if (body.kind == BodyKind::Dynamic) {
        // Gravity is set per body each step from useGravity; the world's own must not overwrite it.
        body.object->setFlags(body.object->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.object->setLinearFactor(LinearFactor(rigidbody->constraints()));
        body.object->setAngularFactor(AngularFactor(rigidbody->constraints()));
        // Carries the current velocity over a rebuild, such as a change of scale in mid-flight,
        // with the frozen axes zeroed.
        body.object->setLinearVelocity(ToBullet(rigidbody->velocity()) * body.object->getLinearFactor());
        body.object->setAngularVelocity(ToBullet(rigidbody->angularVelocity()) *
                                        body.object->getAngularFactor());
    }
    world->addRigidBody(body.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    body.built = true;
}

void PhysicsWorld::Unbuild(Body& body)
{
    if (!body.built) {
        return;
    }
    // The world must let go first, then the object is freed, and only then the motion state and
    // the shape it points to.
    world->removeRigidBody(body.object.get());
    body.object.reset();
    body.motion.reset();
    body.shape.reset();
    body.built = false;
}

// With stepping false it refreshes only poses and rebuilds, for ray casts; with true it also hands
// over the pending Rigidbody input.
void PhysicsWorld::SyncIn(bool stepping)
{
    for (const auto& entry : bodies) {
        Body& body = *entry;
        Collider* collider = body.collider;
        Transform* transform = collider->transform();
        Rigidbody* rigidbody = collider->attachedRigidbody();

        bool drives = Drives(collider);
        BodyKind kind = rigidbody == nullptr                    ? BodyKind::Static
                        : (drives && !rigidbody->isKinematic()) ? BodyKind::Dynamic
                                                                : BodyKind::Kinematic;
        // These settings are fixed into the Bullet object or its pairs when it is added, so a
        // change means building it again. Constraints, gravity and velocity are absent because
        // they can be set on a living object. Mass counts only for dynamic bodies, as the others
        // store zero.
        bool rebuild = !body.built || body.rigidbody != Handle<Rigidbody>(rigidbody) || kind != body.kind ||
                       drives != body.drives || body.trigger != collider->isTrigger() ||
                       body.shapeKey != collider->shapeKey() || body.scale != transform->lossyScale() ||
                       (kind == BodyKind::Dynamic && body.mass != rigidbody->mass());
        if (rebuild) {
            Unbuild(body);
            Build(body);
            ForgetContacts(collider);
        }

        Vector3 position = transform->position();
        Quaternion rotation = transform->rotation();
        bool moved = position != body.position || rotation != body.rotation;
        Vector3 offset = collider->localCenter() * body.scale;
        btRigidBody* object = body.object.get();

        if (body.kind == BodyKind::Kinematic && stepping) {
            // The request is not cleared here: WriteBack still needs it to move the transform
            // after the step.
            if (body.drives && rigidbody->pendingMove) {
                position = *rigidbody->pendingMove;
            }
            // Bullet reads the motion state at the step and derives the body's velocity from the move.
            body.motion->setWorldTransform(
                btTransform(ToBullet(rotation), ToBullet(position + rotation * offset)));
            body.position = position;
            body.rotation = rotation;
            // The step itself reads the motion state and refreshes the bounds, so the code below
            // is not needed.
            continue;
        }
        if (moved) {
            btTransform pose(ToBullet(rotation), ToBullet(position + rotation * offset));
            object->setWorldTransform(pose);
            // Bullet derives a kinematic body's velocity from the gap between its interpolation
            // pose and its new pose. Setting both here would lose the part of the move made before
            // a ray cast. Other kinds simply jump, so both poses change together.
            if (body.kind != BodyKind::Kinematic) {
                object->setInterpolationWorldTransform(pose);
            }
            if (body.motion) {
                body.motion->setWorldTransform(pose);
            }
            // Ray casts search the broadphase, which is otherwise refreshed during a step, so
            // without this a ray could miss the object at its new place.
            world->updateSingleAabb(object);
            object->activate(true);
            body.position = position;
            body.rotation = rotation;
        }
        // A ray cast stops here, so forces, velocity writes and moves stay queued for the next
        // step.
        if (body.kind != BodyKind::Dynamic || !stepping) {
            continue;
        }

        // Set before the velocity and force code below, which is masked by these factors. Doing it
        // each step lets constraints change without a rebuild.
        object->setLinearFactor(LinearFactor(rigidbody->constraints()));
        object->setAngularFactor(AngularFactor(rigidbody->constraints()));
        object->setGravity(rigidbody->useGravity() ? ToBullet(worldGravity) : btVector3(0.0f, 0.0f, 0.0f));
        // A dynamic body is placed at the target at once and simulated from there. Both poses
        // change, so no velocity comes from the jump.
        if (rigidbody->pendingMove) {
            btTransform pose(ToBullet(rotation), ToBullet(*rigidbody->pendingMove + rotation * offset));
            object->setWorldTransform(pose);
            object->setInterpolationWorldTransform(pose);
            rigidbody->pendingMove.reset();
            object->activate(true);
        }
        // Copied only after a write by game code. Without the flag, activate would run on each
        // step and a resting body could never fall asleep.
        if (rigidbody->velocityWritten) {
            object->setLinearVelocity(ToBullet(rigidbody->linearVelocity) * object->getLinearFactor());
            object->setAngularVelocity(ToBullet(rigidbody->spin) * object->getAngularFactor());
            rigidbody->velocityWritten = false;
            object->activate(true);
        }
        // A force acts over the whole step, an impulse at once: with mass 2 and a step of 0.02 s,
        // a force of 10 adds 0.1 to the speed and an impulse of 10 adds 5. Both sums are cleared
        // so they apply once.
        if (rigidbody->pendingForce != Vector3(0.0f) || rigidbody->pendingImpulse != Vector3(0.0f)) {
            object->applyCentralForce(ToBullet(rigidbody->pendingForce));
            object->applyCentralImpulse(ToBullet(rigidbody->pendingImpulse));
            rigidbody->pendingForce = Vector3(0.0f);
            rigidbody->pendingImpulse = Vector3(0.0f);
            object->activate(true);
        }
        // Taken after any teleport, so WriteBack returns a frozen axis to where code put the body
        // and does not undo the move.
        body.before = object->getWorldTransform();
    }
}

// Expects a SyncIn(true) and a simulation step just before it, since it relies on the pose saved
// there. Static bodies, and bodies whose Rigidbody has gone, are left alone.
void PhysicsWorld::WriteBack(Body& body)
{
    Transform* transform = body.collider->transform();
    Rigidbody* rigidbody = body.rigidbody.get();
    if (body.kind == BodyKind::Kinematic) {
        if (body.drives && rigidbody != nullptr && rigidbody->pendingMove) {
            // The transform catches up with the pose Bullet was given. The stored pose is
            // refreshed too, so the next SyncIn does not take this for a new move.
            transform->position(*rigidbody->pendingMove);
            rigidbody->pendingMove.reset();
            body.position = transform->position();
            body.rotation = transform->rotation();
        }
        return;
    }
    if (body.kind != BodyKind::Dynamic || rigidbody == nullptr) {
        return;
    }
    btRigidBody* object = body.object.get();
    btTransform pose = object->getWorldTransform();
    btVector3 linear = object->getLinearVelocity();
    btVector3 angular = object->getAngularVelocity();
    RigidbodyConstraints constraints = rigidbody->constraints();
    // The solver's position correction can still nudge a frozen axis; put it back exactly.
    bool corrected = false;
    btVector3 origin = pose.getOrigin();
    // The flags for X, Y and Z are neighbouring bits, so shifting the X flag by the axis gives the
    // right one: FreezePositionX is 1 << 1, and axis 2 gives 1 << 3, FreezePositionZ.
    for (int axis = 0; axis < 3; ++axis) {
        auto flag = static_cast<RigidbodyConstraints>(
            static_cast<unsigned>(RigidbodyConstraints::FreezePositionX) << axis);
        if (HasAll(constraints, flag)) {
            origin[axis] = body.before.getOrigin()[axis];
            linear[axis] = 0.0f;
            corrected = true;
        }
        auto spinFlag = static_cast<RigidbodyConstraints>(
            static_cast<unsigned>(RigidbodyConstraints::FreezeRotationX) << axis);
        if (HasAll(constraints, spinFlag)) {
            angular[axis] = 0.0f;
        }
    }
    pose.setOrigin(origin);
    // The orientation is put back only when all three axes are frozen, because a rotation matrix
    // has no separate part per axis to restore.
    if (HasAll(constraints, RigidbodyConstraints::FreezeRotation)) {
        pose.setBasis(body.before.getBasis());
        corrected = true;
    }
    if (corrected) {
        object->setWorldTransform(pose);
        object->setInterpolationWorldTransform(pose);
        object->setLinearVelocity(linear);
        object->setAngularVelocity(angular);
    }

    Quaternion rotation = FromBullet(pose.getRotation());
    Vector3 offset = body.collider->localCenter() * body.scale;
    transform->rotation(rotation);
    transform->position(FromBullet(pose.getOrigin()) - rotation * offset);
    // Read back from the transform, not copied from the values just set, because a conversion
    // through a parent may round them. A tiny difference would look like a move by code on the
    // next SyncIn.
    body.position = transform->position();
    body.rotation = transform->rotation();
    // Written to the fields directly: the public setters would raise velocityWritten and wake the
    // body on the next step.
    rigidbody->linearVelocity = FromBullet(linear);
    rigidbody->spin = FromBullet(angular);
}

void PhysicsWorld::Step(float deltaTime)
{
    // Written as a negated test so that NaN is refused along with zero and negative steps.
    if (!(deltaTime > 0.0f)) {
        return;
    }
    SyncIn(true);
    world->setGravity(ToBullet(worldGravity));
    // No sub-steps: the application already runs the fixed steps, one call each.
    world->stepSimulation(deltaTime, 0, deltaTime);
    // All bodies are written back before any hook runs, so hooks see the finished step. Hooks may
    // also add or remove colliders, which must not happen while this loop walks the list.
    for (const auto& body : bodies) {
        WriteBack(*body);
    }
    CollectContacts();
}

// Works in two halves: first it gathers this step's pairs and the differences from the last step,
// then it calls the hooks from those local copies, so hooks can change the world freely.
void PhysicsWorld::CollectContacts()
{
    struct Began {
        Contact contact;
        std::vector<ContactPoint> points; // as the first collider sees them
        Vector3 relativeVelocity{0.0f};   // the second's velocity minus the first's
    };
    std::map<std::pair<std::uint64_t, std::uint64_t>, Contact> now;
    std::vector<Began> began;

    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        Body* a = BodyOf(manifold->getBody0());
        Body* b = BodyOf(manifold->getBody1());
        if (a == nullptr || b == nullptr) {
            continue;
        }
        std::vector<ContactPoint> points;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() <= TouchDistance) {
                // Bullet's normal points from body 1 to body 0: out of the other, towards body 0.
                points.push_back(
                    {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
            }
        }
        // Bullet keeps a manifold while two bounding boxes overlap, so one without close enough
        // points means near, not touching.
        if (points.empty()) {
            continue;
        }
        // The lower serial goes first, so a pair has the same key whichever way round Bullet lists
        // it. The normals flip with the swap and so keep pointing towards the first collider.
        bool swap = a->collider->creationSerial() > b->collider->creationSerial();
        if (swap) {
            std::swap(a, b);
            for (ContactPoint& point : points) {
                point.normal = -point.normal;
            }
        }
        auto key = std::make_pair(a->collider->creationSerial(), b->collider->creationSerial());
        Contact contact{Handle<Collider>(a->collider), Handle<Collider>(b->collider),
                        a->trigger || b->trigger};
        // A pair can have more than one manifold; the first one with touching points supplies the
        // contact.
        if (now.contains(key)) {
            continue;
        }
        now.emplace(key, contact);
        if (!touching.contains(key)) {
            // A first body falling at (0, -3, 0) onto a resting second gives (0, 3, 0).
            Vector3 velocity =
                FromBullet(b->object->getLinearVelocity()) - FromBullet(a->object->getLinearVelocity());
            began.push_back({contact, std::move(points), velocity});
        }
    }
    std::vector<Contact> ended;
    for (const auto& [key, contact] : touching) {
        // Only trigger pairs get an exit call; solid pairs that part just drop out of the map.
        if (contact.trigger && !now.contains(key)) {
            ended.push_back(contact);
        }
    }
    // Replaced before any hook runs: a hook that disables a collider leads to ForgetContacts, and
    // a later assignment would bring the forgotten pair back.
    touching = std::move(now);

    // Hooks may disable, destroy or move anything; each delivery re-checks that both sides still live.
    auto live = [](const Contact& contact) {
        Collider* first = contact.first.get();
        Collider* second = contact.second.get();
        return first != nullptr && second != nullptr && first->isActiveAndEnabled() &&
               second->isActiveAndEnabled();
    };
    for (const Began& event : began) {
        const Contact& contact = event.contact;
        if (!live(contact)) {
            continue;
        }
        Collider* first = contact.first.get();
        Collider* second = contact.second.get();
        if (contact.trigger) {
            Deliver(first, [second](GameObject* object) { ComponentMessages::TriggerEnter(object, second); });
            if (live(contact)) {
                Deliver(second,
                        [first](GameObject* object) { ComponentMessages::TriggerEnter(object, first); });
            }
            continue;
        }
        // Each side gets the contact from its own view. For a box, the first, resting on a floor,
        // the box sees the normal (0, 1, 0) and the floor sees (0, -1, 0).
        Collision toFirst{second, second->attachedRigidbody(), second->gameObject(), event.points,
                          event.relativeVelocity};
        Collision toSecond{first, first->attachedRigidbody(), first->gameObject(), event.points,
                           -event.relativeVelocity};
        for (ContactPoint& point : toSecond.contacts) {
            point.normal = -point.normal;
        }
        Deliver(first,
                [&toFirst](GameObject* object) { ComponentMessages::CollisionEnter(object, toFirst); });
        if (live(contact)) {
            Deliver(second,
                    [&toSecond](GameObject* object) { ComponentMessages::CollisionEnter(object, toSecond); });
        }
    }
    for (const Contact& contact : ended) {
        if (!live(contact)) {
            continue;
        }
        Collider* first = contact.first.get();
        Collider* second = contact.second.get();
        Deliver(first, [second](GameObject* object) { ComponentMessages::TriggerExit(object, second); });
        if (live(contact)) {
            Deliver(second, [first](GameObject* object) { ComponentMessages::TriggerExit(object, first); });
        }
    }
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    std::vector<RaycastHit> hits;
    // Zero, negative and NaN distances give an empty result.
    if (!(maxDistance > 0.0f)) {
        return hits;
    }
    SyncIn(false);
    float length = std::min(maxDistance, LongestRay);
    btVector3 from = ToBullet(ray.origin);
    btVector3 to = ToBullet(ray.GetPoint(length));
    LayerRayCallback callback(from, to, layerMask);
    world->rayTest(from, to, callback);
    for (int i = 0; i < callback.m_collisionObjects.size(); ++i) {
        Body* body = BodyOf(callback.m_collisionObjects[i]);
        if (body == nullptr) {
            continue;
        }
        btVector3 normal = callback.m_hitNormalWorld[i];
        // A zero normal stays zero, since normalising it would divide by zero.
        if (normal.length2() > 0.0f) {
            normal.normalize();
        }
        // Bullet reports a hit as a fraction of the segment: 0.25 on a length of 40 is a distance
        // of 10.
        hits.push_back({body->collider, FromBullet(callback.m_hitPointWorld[i]), FromBullet(normal),
                        callback.m_hitFractions[i] * length});
    }
    return hits;
}

} // namespace engine

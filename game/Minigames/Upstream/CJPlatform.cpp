// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/CJPlatform.h"

#include "engine/Animation/Animator.h"
#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Upstream/CJMapGenerator.h"

#include <cmath>

namespace {

// The log is held by a handle and looked up again after the wait, because Update can destroy it
// first once the camera has climbed past it. The handle then gives null and the routine ends
// without doing anything.
engine::Routine DestroyAfter(engine::Handle<engine::GameObject> log, float seconds)
{
    co_await engine::Seconds{seconds};
    if (engine::GameObject* object = log.get()) {
        engine::Object::Destroy(object);
    }
}

} // namespace

void CJPlatform::Awake()
{
    // Each log lies at its own angle into the water, so a row does not read as a stack of copies.
    if (engine::Transform* body = logBody.get()) {
        // Only the body is turned. The collider sits on the log's root, so it stays square to the
        // row and the overlap test in BumpIntoRowMates can work with plain widths and heights.
        body->localEulerAngles({0.0f, static_cast<float>(engine::Random::Range(-35, 35)), 0.0f});
    }
}

void CJPlatform::Update()
{
    engine::Transform* self = transform();
    engine::Vector3 position = self->position();
    if (type == Type::Moving) {
        position.x += movementDirection * slideSpeed * engine::Time::deltaTime();
        self->position(position);
        BumpIntoRowMates();
    }
    // The cooldown gives a turned log time to get back inside the edge. At 2 units a second it
    // covers 1 unit in the 0.5 seconds, so a log that turned at 10.03 is near 9.03 before it may
    // turn again. Without it, a log still outside would flip on every frame.
    if (std::abs(position.x) > edge && movementCooldown <= 0.0f) {
        movementDirection = -movementDirection;
        MirrorBody();
        movementCooldown = reverseCooldown;
    }
    // With the camera at height 30, a log at 10 or lower is destroyed. A log with no generator
    // above it skips this check and stays.
    if (const CJMapGenerator* map = generator();
        map != nullptr && position.y <= static_cast<float>(map->GetCameraHeight()) - destroyBelow) {
        engine::Object::Destroy(gameObject());
        return;
    }
    if (movementCooldown > 0.0f) {
        movementCooldown -= engine::Time::deltaTime();
    }
}

void CJPlatform::OnCollisionEnter(const engine::Collision&)
{
    Bump();
}

// The direction changes sign for every type, but only a Moving log shows it, since the others
// never add movementDirection to their position.
void CJPlatform::Bump()
{
    movementDirection = -movementDirection;
    if (type == Type::Moving) {
        MirrorBody();
    }
}

// Called after the log has moved in this frame, so the test uses its new position. It looks at the
// generator's other children and skips those that are not logs, have no box, are broken or are
// inactive.
void CJPlatform::BumpIntoRowMates()
{
    // Logs have no bodies of their own (nothing pushes them), so the physics reports no contact
    // between two of them: a sliding log looks for the logs of its row itself.
    const auto* own = gameObject()->GetComponent<engine::BoxCollider>();
    engine::Transform* parent = transform()->parent();
    if (own == nullptr || parent == nullptr) {
        return;
    }
    const engine::Vector3 here = transform()->position();
    for (engine::Transform* child : parent->children()) {
        auto* other = child->gameObject()->GetComponent<CJPlatform>();
        const auto* box = child->gameObject()->GetComponent<engine::BoxCollider>();
        if (other == nullptr || other == this || box == nullptr || other->isLogBroken ||
            !child->gameObject()->activeInHierarchy()) {
            continue;
        }
        const engine::Vector3 there = child->position();
        const float dx = there.x - here.x;
        // Boxes overlap when their centres are closer than half the sum of their sizes on both
        // axes: two logs 4 wide touch at less than 4 apart. With dx = 3 and direction 1 the
        // product is 3 and they bump; afterwards the direction is -1, the product is -3, and the
        // same pair is left alone.
        const bool overlapping = std::abs(there.y - here.y) < (own->size().y + box->size().y) / 2.0f &&
                                 std::abs(dx) < (own->size().x + box->size().x) / 2.0f;
        // Only while heading into it: once turned, the two part without bumping again.
        if (overlapping && dx * movementDirection > 0.0f) {
            Bump();
            other->Bump();
            // One bump a frame is enough: the direction has just changed, so testing further logs
            // against it could turn this one straight back.
            return;
        }
    }
}

// A body at 20 degrees goes to -20, and a second call brings it back to 20, so the tilt keeps its
// size however often the log turns.
void CJPlatform::MirrorBody()
{
    if (engine::Transform* body = logBody.get()) {
        const engine::Vector3 angles = body->localEulerAngles();
        body->localEulerAngles({angles.x, -angles.y, angles.z});
    }
}

// The flag is set before anything starts, so landing again during the 1.5 seconds of breaking
// neither restarts the animation nor starts a second countdown. It also takes the log out of its
// row mates' bump test.
void CJPlatform::CheckOneUse()
{
    if (isLogBroken || (type != Type::OneUse && type != Type::Trap)) {
        return;
    }
    isLogBroken = true;
    if (auto* animator = gameObject()->GetComponentInChildren<engine::Animator>()) {
        animator->SetTrigger(breakTrigger);
    }
    engine::Routines::Start(*this, DestroyAfter(gameObject()->handle(), breakTime));
}

void CJPlatform::PlayParticle(engine::ParticleEmitter* effect)
{
    if (isParticlePlayed) {
        return;
    }
    // Marked as played even when there is no emitter, so the log has one chance at an effect,
    // whichever emitter is passed later.
    isParticlePlayed = true;
    if (effect != nullptr) {
        effect->Emit(24);
    }
}

// Searched for on each call rather than stored. The result is null for a log without a generator
// above it, which Update allows for.
CJMapGenerator* CJPlatform::generator() const
{
    return gameObject()->GetComponentInParent<CJMapGenerator>();
}

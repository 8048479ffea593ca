// SPDX-License-Identifier: MIT
#include "game/Minigames/Skyscraper/BBBuildingBlock.h"

#include "base/Log.h"
#include "engine/App/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Skyscraper/BBFallEffect.h"
#include "game/Minigames/Skyscraper/BBGameManager.h"

#include <cmath>

namespace {

constexpr float releaseNudge = 0.01f;
constexpr int smokePuffs = 14;
constexpr int sparks = 10;

// Looks the manager up on each call, so a block keeps no link to it; with no manager in the scene
// the sound is simply skipped.
void PlaySound(int index)
{
    if (auto* game = engine::Object::FindFirstObjectOfType<BBGameManager>()) {
        game->PlaySfx(index);
    }
}

} // namespace

float BBBuildingBlock::TiltFromLevel(float zAngle)
{
    // std::fmod keeps the sign of its input, so 360 is added and the remainder taken again: -0.5
    // becomes 359.5, and the smaller way round is then 0.5.
    const float wrapped = std::fmod(std::fmod(zAngle, 360.0f) + 360.0f, 360.0f);
    return std::min(wrapped, 360.0f - wrapped);
}

void BBBuildingBlock::Awake()
{
    rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    collider = gameObject()->GetComponent<engine::BoxCollider>();
}

// Snaps to the hook at once instead of waiting for the next Update. Passing null only clears the
// link: it does not mark the block released or turn gravity on, which is Release's work.
void BBBuildingBlock::hookTransform(engine::Transform* value)
{
    hooked = value;
    if (value != nullptr) {
        Follow();
    }
}

// Needs a live hook. Update repeats it on every hanging frame, so the block stays upright while
// the crane swings, and zeroing both velocities keeps motion picked up on the hook out of the
// drop.
void BBBuildingBlock::Follow()
{
    transform()->position(hooked->position());
    transform()->rotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    gameObject()->isStatic(false);
    if (rigidbody) {
        rigidbody->useGravity(false);
        rigidbody->velocity(engine::Vector3(0.0f));
        rigidbody->angularVelocity(engine::Vector3(0.0f));
    }
    if (collider) {
        collider->enabled(false);
    }
}

void BBBuildingBlock::Release()
{
    // A second call, or one on a block that never hung, changes nothing, so the settling time is
    // not restarted.
    if (!hooked) {
        return;
    }
    hooked = nullptr;
    released = true;
    releaseLeft = releaseTime;
    if (rigidbody) {
        rigidbody->constraints(engine::RigidbodyConstraints::FreezeRotationX |
                               engine::RigidbodyConstraints::FreezeRotationY);
        rigidbody->useGravity(true);
    }
    transform()->position(transform()->position() + engine::Vector3(0.0f, 0.0f, releaseNudge));
    // A body is simulated only with a live collider: until collideTimer runs out the collider is a
    // trigger, so the block falls under gravity but pushes nothing and lands on nothing.
    if (collider) {
        // Set before the collider is enabled, so the block is at no moment solid while still at
        // the hook.
        collider->isTrigger(true);
        collider->enabled(true);
    }
}

bool BBBuildingBlock::isFrozen() const
{
    // Both marks must hold, so a block without a rigid body never reports itself frozen, even
    // after Freeze has made it static.
    return gameObject()->isStatic() && rigidbody &&
           rigidbody->constraints() == engine::RigidbodyConstraints::FreezeAll;
}

void BBBuildingBlock::Freeze()
{
    gameObject()->isStatic(true);
    if (rigidbody) {
        rigidbody->constraints(engine::RigidbodyConstraints::FreezeAll);
    }
}

void BBBuildingBlock::Update()
{
    if (hooked) {
        Follow();
        return;
    }
    // A block has hardly any speed just after the drop, so without this wait the rest test below
    // would freeze it in mid-air. A block that was never released skips the wait.
    if (released && releaseLeft > 0.0f) {
        releaseLeft -= engine::Time::deltaTime();
    } else if (rigidbody && glm::length(rigidbody->velocity()) < restSpeed) {
        // An angle of 359.5 is 0.5 off level and freezes; 1.5 is too far, so a released block gets
        // another full releaseTime to tip over or settle.
        if (TiltFromLevel(transform()->localEulerAngles().z) >= levelTolerance) {
            releaseLeft = releaseTime;
            return;
        }
        Freeze();
    }
}

// Counted in fixed steps rather than frames: on a slow frame a floor still falling clear of the hook
// would otherwise turn solid only after it had sunk into the tower.
void BBBuildingBlock::FixedUpdate()
{
    if (!released || solid) {
        return;
    }
    // The step that uses up the timer still returns here; the block turns solid on the step after
    // it.
    if (collideTimer > 0.0f) {
        collideTimer -= engine::Time::deltaTime();
        return;
    }
    solid = true;
    if (collider) {
        collider->isTrigger(false);
        collider->enabled(true);
    }
}

void BBBuildingBlock::OnCollisionEnter(const engine::Collision&)
{
    if (placed) {
        return;
    }
    // Only the first contact counts as landing; later bumps give no second log line or effect.
    placed = true;
    engine::Log::Info("BBBuildingBlock: {} landed", gameObject()->name());
    PlayPlaceEffect();
}

void BBBuildingBlock::PlayPlaceEffect()
{
    if (isParticlePlayed) {
        return;
    }
    isParticlePlayed = true;
    PlaySound(BBGameManager::blockLandsSound);
    if (buildingPlaceSmoke) {
        buildingPlaceSmoke->Emit(smokePuffs);
    }
    if (buildingPlaceSparks) {
        buildingPlaceSparks->Emit(sparks);
    }
}

void BBBuildingBlock::PlayFallEffect()
{
    if (isFallParticlePlayed) {
        return;
    }
    isFallParticlePlayed = true;
    // Only the model is hidden. The block's own object stays until DestroyAfter removes it.
    if (body) {
        body->SetActive(false);
    }
    if (buildingFall.valid()) {
        // Parented beside the block, not under it, so destroying the block does not take the
        // effect along.
        engine::GameObject* effect = engine::Object::Instantiate(buildingFall, transform()->parent());
        effect->transform()->position(transform()->position());
        if (auto* fall = effect->GetComponent<BBFallEffect>()) {
            fall->Play();
        }
    }
    PlaySound(BBGameManager::blockFallsSound);
}

void BBBuildingBlock::DestroyAfter(float seconds)
{
    engine::Routines::Start(*this, DestroyLater(seconds));
}

engine::Routine BBBuildingBlock::DestroyLater(float seconds)
{
    co_await engine::Seconds{seconds};
    engine::Object::Destroy(gameObject());
}

// SPDX-License-Identifier: MIT
#include "game/Minigames/Skyscraper/BBBomb.h"

#include "engine/App/Time.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Skyscraper/BBBuildingBlock.h"
#include "game/Minigames/Skyscraper/BBGameManager.h"

namespace {

// Runs a bomb through hanging, falling and destroyed. While hooked it copies the hook's position
// each frame and counts down to an explosion; Release hands it to physics and starts the removal
// countdown. Collision, timeout and explosion without a game manager all end in DestroyBomb, whose
// flag makes the ending happen once.
constexpr float releaseNudge = 1.0f;
constexpr float removeDelay = 0.1f;

BBGameManager* Game()
{
    return engine::Object::FindFirstObjectOfType<BBGameManager>();
}

} // namespace

void BBBomb::Awake()
{
    rigidbody = gameObject()->GetComponent<engine::Rigidbody>();
    collider = gameObject()->GetComponent<engine::BoxCollider>();
}

void BBBomb::Start()
{
    if (BBGameManager* game = Game()) {
        game->PlaySfx(BBGameManager::bombHookedSound);
    }
}

// Snaps to the new hook straight away instead of waiting for the next Update. Passing null only
// clears the hook, without the physics changes Release makes.
void BBBomb::hookTransform(engine::Transform* value)
{
    hooked = value;
    if (value != nullptr) {
        Follow();
    }
}

// Cancels whatever physics did since the last frame, so the bomb neither falls nor builds up speed
// while it hangs. With the collider off it cannot hit the tower either.
void BBBomb::Follow()
{
    transform()->position(hooked->position());
    transform()->rotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    gameObject()->isStatic(false);
    if (rigidbody) {
        rigidbody->useGravity(false);
        rigidbody->velocity(engine::Vector3(0.0f));
    }
    if (collider) {
        collider->enabled(false);
    }
}

void BBBomb::Release()
{
    // Makes a second call, or one on a bomb that never hung, do nothing.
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
    if (collider) {
        collider->enabled(true);
    }
}

void BBBomb::Update()
{
    if (destroyed) {
        return;
    }
    if (hooked) {
        Follow();
        // This timer runs only while the bomb hangs; dropping it in time stops the explosion for
        // good.
        explodeLeft -= engine::Time::deltaTime();
        if (explodeLeft <= 0.0f) {
            if (BBGameManager* game = Game()) {
                game->ExplodeBomb();
            } else {
                DestroyBomb();
            }
        }
        return;
    }
    if (!released) {
        return;
    }
    // A bomb that has just been let go is still almost motionless and would pass the rest test in
    // mid-air. The default 0.5 seconds of releaseTime give it time to pick up speed before it can
    // be frozen.
    if (releaseLeft > 0.0f) {
        releaseLeft -= engine::Time::deltaTime();
    } else if (rigidbody && glm::length(rigidbody->velocity()) < BBBuildingBlock::restSpeed) {
        gameObject()->isStatic(true);
        rigidbody->constraints(engine::RigidbodyConstraints::FreezeAll);
    }
    // Starts from 2 seconds at the drop and runs whether the bomb is falling or frozen, so one
    // that hits nothing is removed too.
    destroyLeft -= engine::Time::deltaTime();
    if (destroyLeft <= 0.0f) {
        DestroyBomb();
    }
}

void BBBomb::OnCollisionEnter(const engine::Collision&)
{
    if (placed || destroyed || !released) {
        return;
    }
    // Set before the game is called, so further contacts cannot take a second block off the tower.
    placed = true;
    if (BBGameManager* game = Game()) {
        game->RemoveLastBlock();
    }
    DestroyBomb();
}

void BBBomb::DestroyBomb()
{
    if (destroyed) {
        return;
    }
    // Set first, so that a repeated call returns early and Update stops its timers during the
    // short wait before removal.
    destroyed = true;
    if (BBGameManager* game = Game()) {
        game->PlaySfx(BBGameManager::bombDestroyedSound);
    }
    if (collider) {
        collider->enabled(false);
    }
    // The object stays for another 0.1 seconds with its collider off, then RemoveLater destroys
    // it.
    engine::Routines::Start(*this, RemoveLater());
}

engine::Routine BBBomb::RemoveLater()
{
    co_await engine::Seconds{removeDelay};
    engine::Object::Destroy(gameObject());
}

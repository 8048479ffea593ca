// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/CJPlayerCharacter.h"

#include "base/Log.h"
#include "engine/App/Time.h"
#include "engine/Core/Ray.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/Upstream/CJMapGenerator.h"
#include "game/Minigames/Upstream/CJPlatform.h"
#include "game/Pet/CharacterAnimator.h"

#include <cmath>

// Landing is tested before the pet moves, and only while it falls, so a rising pet passes up
// through logs. A bounce replaces velocityY first, and the same step then applies gravity and
// moves the pet with the new speed.
void CJPlayerCharacter::FixedUpdate()
{
    const float step = engine::Time::deltaTime();
    CharacterAnimator* animator = characterAnimator.get();
    if (velocityY < 0.0f) {
        if (engine::Collider* ground = GetGroundInfo()) {
            Jump(ground);
            if (animator != nullptr) {
                animator->Jump(false);
            }
            // Bounce leaves isJumping true, so this runs only after a trap, which clears it. The
            // ray can meet the same trap for several steps as the pet sinks through; the 1 second
            // cooldown keeps that to one sound.
            if (!isJumping && sfxCooldown <= 0.0f) {
                PlaySound(TrapSound);
                isJumping = true;
                sfxCooldown = trapSoundCooldown;
            }
        }
    }
    // Falling is the pet on its way down: after a bounce it rises, through a trap it keeps falling.
    if (animator != nullptr) {
        animator->isFalling(velocityY < 0.0f);
    }

    engine::Transform* self = transform();
    engine::Vector3 position = self->position();
    // At x = 10.2 the pet comes back in at -9.18. The share below 1 puts it inside the opposite
    // edge, so the next step does not send it back again.
    if (position.x < -edge || position.x > edge) {
        position.x = -wrapShare * position.x;
        position.z = 0.0f;
    }
    if (sfxCooldown > 0.0f) {
        sfxCooldown -= step;
    }
    velocityY += gravity * step;
    position += engine::Vector3(steering * movementSpeed * step, velocityY * step, 0.0f);
    self->position(position);
}

// With the camera at 60, the pet is dead once it is below 15. The map is switched off once, on
// that change, while EndGame is called on every later frame and relies on its own flag to act only
// once.
void CJPlayerCharacter::Update()
{
    const engine::Transform* eye = gameCamera.get();
    if (!isDead && eye != nullptr && transform()->position().y < eye->position().y - deathDepth) {
        isDead = true;
        if (CJMapGenerator* map = mapGenerator.get()) {
            map->gameObject()->SetActive(false);
        }
    }
    if (isDead) {
        EndGame();
    }
}

// With the feet at 5, the ray runs from 7 down to 5. It therefore finds a log whose top the feet
// have already sunk past by up to 2 units in the last step, but not one still below them.
engine::Collider* CJPlayerCharacter::GetGroundInfo() const
{
    const engine::Vector3 feet = transform()->position();
    const engine::Ray ray(feet + engine::Vector3(0.0f, groundRay, 0.0f), {0.0f, -1.0f, 0.0f});
    const std::optional<engine::RaycastHit> hit = engine::Physics::Raycast(ray, groundRay, layerMask);
    return hit ? hit->collider : nullptr;
}

// A collider without a CJPlatform above it, such as the bank, counts as Normal. The log is
// therefore null only in the branch that does not use it.
void CJPlayerCharacter::Jump(engine::Collider* ground)
{
    CJPlatform* log = ground->gameObject()->GetComponentInParent<CJPlatform>();
    const CJPlatform::Type kind = log != nullptr ? log->type : CJPlatform::Type::Normal;
    switch (kind) {
    case CJPlatform::Type::Spring:
        Bounce(springHeight, SpringSound, true);
        break;
    case CJPlatform::Type::OneUse:
        Bounce(bounceHeight, BounceSound, false);
        log->CheckOneUse();
        log->PlayParticle(log->logFall.get());
        break;
    case CJPlatform::Type::Trap:
        log->CheckOneUse();
        log->PlayParticle(log->logBreak.get());
        // The speed is left alone, so the pet keeps falling. Clearing isJumping is what lets
        // FixedUpdate play the trap sound right after this call.
        isJumping = false;
        isSpring = false;
        break;
    case CJPlatform::Type::Normal:
    case CJPlatform::Type::Moving:
        Bounce(bounceHeight, BounceSound, false);
        break;
    }
}

void CJPlayerCharacter::Bounce(float height, int sound, bool spring)
{
    PlaySound(sound);
    // Gravity has to be negative for the root to exist. At -30, a height of 10 gives sqrt(600),
    // about 24.5 units a second, and a spring's 35 gives sqrt(2100), about 45.8. The falling speed
    // is overwritten, so a long fall bounces no higher than a short one.
    velocityY = std::sqrt(-2.0f * height * gravity);
    isJumping = true;
    isSpring = spring;
}

void CJPlayerCharacter::AddCoin()
{
    MinigameManager* host = MinigameManager::instance();
    host->coins(host->coins() + 1);
}

void CJPlayerCharacter::EndGame()
{
    if (isGameEnded) {
        return;
    }
    isGameEnded = true;
    transform()->position(transform()->position() - engine::Vector3(0.0f, endDrop, 0.0f));
    engine::Log::Info("CJPlayerCharacter: the round is over");
    MinigameManager::instance()->End(0.0f);
}

void CJPlayerCharacter::PlaySound(int index) const
{
    // An index without a clip is silent, so a pet with fewer clips than SoundEffect names still
    // plays.
    if (index >= 0 && index < static_cast<int>(soundEffects.size())) {
        Orvalis::AudioManager::instance()->PlaySfx(soundEffects[static_cast<std::size_t>(index)]);
    }
}

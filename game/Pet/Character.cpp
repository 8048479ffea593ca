// SPDX-License-Identifier: MIT
#include "game/Pet/Character.h"

#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "game/Management/GameManager.h"
#include "game/Pet/CharacterAnimator.h"
#include "game/Pet/CharacterBody.h"
#include "game/Pet/CharacterDeath.h"

#include <glm/geometric.hpp>

// Moves the pet by two routes. Move gives the navigation agent a destination and stores the
// callback, Update notices the arrival, and Rotate then makes the turn and runs that callback;
// Jump leaves the agent aside and drives the transform with two chained tweens. The agent and the
// death controller are looked up on first use and kept in handles, while the body and the animator
// are handed in and may be absent.
engine::NavMeshAgent* Character::agent() const
{
    if (!agentCache) {
        agentCache = gameObject()->GetComponent<engine::NavMeshAgent>();
    }
    return agentCache.get();
}

CharacterBody* Character::body() const
{
    return bodyComponent.get();
}

CharacterAnimator* Character::animator() const
{
    return animatorComponent.get();
}

void Character::body(CharacterBody* value)
{
    bodyComponent = value;
}

void Character::animator(CharacterAnimator* value)
{
    animatorComponent = value;
}

CharacterDeath* Character::deathController() const
{
    if (!deathCache) {
        deathCache = gameObject()->GetComponent<CharacterDeath>();
    }
    return deathCache.get();
}

void Character::Move(MovementMode mode, engine::Vector3 position, float rotation, Callback callback)
{
    // At 0.1 or less there is nothing to walk: the mode goes unused and the callback passes
    // straight to Rotate.
    if (glm::distance(transform()->position(), position) <= arrivedDistance) {
        Rotate(rotation, std::move(callback));
        return;
    }
    engine::NavMeshAgent* walker = agent();
    if (mode == MovementMode::Run) {
        if (animator()) {
            animator()->isRunning(true);
        }
        walker->speed(runningSpeed);
    } else {
        if (animator()) {
            animator()->isWalking(true);
        }
        walker->speed(walkingSpeed);
    }
    walker->SetDestination(position);
    currentMovementCallback = std::move(callback);
    // Arms the arrival test in Update, which is where the stored facing and callback are used.
    moving = true;
    targetRotation = rotation;
}

void Character::Update()
{
    engine::NavMeshAgent* walker = agent();
    // Off the mesh nothing below runs, the sad flag included, and a move under way stays pending.
    if (walker == nullptr || !walker->isOnNavMesh()) {
        return;
    }
    // The remaining distance says nothing while the path is still being computed, so pathPending
    // is asked first.
    if (moving && !walker->pathPending() && walker->remainingDistance() <= walker->stoppingDistance() &&
        !walker->hasPath()) {
        if (animator()) {
            animator()->isRunning(false);
            animator()->isWalking(false);
        }
        moving = false;
        // Taken before the turn, so a Move started by the callback keeps its own.
        Callback arrived = std::move(currentMovementCallback);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        currentMovementCallback = nullptr;
        Rotate(targetRotation, [arrived = std::move(arrived)] {
            if (arrived) {
                arrived();
            }
        });
    }
    GameManager* game = GameManager::instance();
    if (game->hasGameData() && animator()) {
        // Exactly half is not sad: with a maximum of 5 the limit is 2.5, so 2 is sad and 3 is not.
        animator()->isSad(static_cast<float>(game->health()) < static_cast<float>(game->maxHealth()) / 2.0f);
    }
}

void Character::Rotate(float rotation, Callback callback)
{
    // Already facing that way, the callback runs before Rotate returns; otherwise it waits for the
    // tween to complete.
    if (transform()->eulerAngles().y == rotation) {
        if (callback) {
            callback();
        }
        return;
    }
    // A turn on the spot borrows the walking animation, and the tween's completion clears it.
    if (animator()) {
        animator()->isWalking(true);
    }
    engine::Tweens::Rotate(transform(), engine::Vector3(0.0f, rotation, 0.0f), rotationTime)
        .OnComplete([this, callback = std::move(callback)] {
            if (animator()) {
                animator()->isWalking(false);
            }
            if (callback) {
                callback();
            }
        });
}

void Character::Jump(bool enableAgent, engine::Vector3 position, float rotation, float height,
                     Callback callback)
{
    engine::NavMeshAgent* walker = agent();
    if (!enableAgent && walker != nullptr) {
        walker->enabled(false);
    }
    if (animator()) {
        animator()->Jump(true);
    }
    const engine::Vector3 start = transform()->position();
    // The height counts from the midpoint, not from the higher end: from y 0 to y 1 with height
    // 0.5 the top is at y 1.
    const engine::Vector3 top = (start + position) * 0.5f + engine::Vector3(0.0f, height, 0.0f);
    engine::Tweens::Rotate(transform(), engine::Vector3(0.0f, rotation, 0.0f), jumpTime);
    const float half = jumpTime * 0.5f;
    // Rises slowing down and falls speeding up, each for half of jumpTime. The lambda is mutable
    // so that the callback can be moved on into the second tween.
    engine::Tweens::Move(transform(), top, half)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, enableAgent, position, half, callback = std::move(callback)]() mutable {
            engine::Tweens::Move(transform(), position, half)
                .SetEase(engine::Ease::InQuad)
                .OnComplete([this, enableAgent, callback = std::move(callback)] {
                    if (enableAgent && agent() != nullptr) {
                        agent()->enabled(true);
                    }
                    if (callback) {
                        callback();
                    }
                });
        });
}

void Character::Setup(Callback callback)
{
    // Goes by isDeadState as it stands; health is not read here.
    if (CharacterDeath* death = deathController()) {
        if (death->isDeadState && !death->deathScreenOpen()) {
            death->OpenDeathScreen();
        } else if (!death->isDeadState && death->deathScreenOpen()) {
            death->CloseDeathScreen();
        }
    }
    GameManager* game = GameManager::instance();
    if (body() && game->hasGameData()) {
        body()->Setup(game->gameData().character.body);
    }
    if (callback) {
        callback();
    }
}

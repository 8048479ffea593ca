// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/TEPlayerCharacter.h"

#include "base/Log.h"
#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tweens.h"
#include "framework/Management/Audio/AudioManager.h"
#include "game/Management/InputManager.h"
#include "game/Minigames/Baker/TEGameManager.h"
#include "game/Minigames/Baker/TESpawn.h"
#include "game/Minigames/Baker/TESquare.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Pet/CharacterAnimator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Moves the pet from swipe to landing and keeps its timers, coin count and death. Move turns a
// swipe into a board place and checks it, MoveTo starts the hop and Land finishes it. Update runs
// the timers down that Move tests. Pickups call AddScore, which asks the spawner for the next one,
// and Die clears the flag that swipes, pickups and waves check.
constexpr int landingBurst = 10;

// A countdown that stops at zero, so a gauge read from it never shows more than full.
float CountDown(float value)
{
    return std::max(0.0f, value - engine::Time::deltaTime());
}

} // namespace

void TEPlayerCharacter::OnEnable()
{
    swipes = InputManager::OnDeltaDragRaw.Add([this](engine::Vector2 swipe) { Move(swipe); });
}

void TEPlayerCharacter::OnDisable()
{
    swipes.Reset();
}

TESquare* TEPlayerCharacter::square(int first, int second) const
{
    // Null means either a place off the board or one where no pedestal is registered, so callers
    // test the result.
    if (!IsValidMove(first, second)) {
        return nullptr;
    }
    return squares[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)].get();
}

void TEPlayerCharacter::SetSquares(int first, int second, TESquare* value)
{
    if (!IsValidMove(first, second)) {
        engine::Log::Error("TEPlayerCharacter: no board place {} {} for a pedestal", first, second);
        return;
    }
    squares[static_cast<std::size_t>(first)][static_cast<std::size_t>(second)] = value;
}

TEPlayerCharacter::Place TEPlayerCharacter::RoundDirection(engine::Vector2 swipe)
{
    static constexpr Place steps[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    double angle =
        std::atan2(static_cast<double>(swipe.y), static_cast<double>(swipe.x)) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees; shifting the negative half keeps the index into steps from
    // going below zero.
    if (angle < 0.0) {
        angle += 360.0;
    }
    // nearbyint rounds halves to even: exactly 0 degrees is (1, 0), exactly 90 and 180 are (-1, 0).
    const int quarter = static_cast<int>(std::nearbyint((angle + 45.0) / 90.0)) % 4;
    // A swipe at 45 degrees gives (45 + 45) / 90 = 1, so (0, 1). At 330 degrees the 4.17 rounds to
    // 4, and the remainder wraps it to 0, so (1, 0).
    return steps[quarter];
}

void TEPlayerCharacter::Move(engine::Vector2 swipe)
{
    const auto* input = engine::Object::FindFirstObjectOfType<InputManager>();
    // A running moveTimer drops the swipe rather than queueing it, so two hops never overlap.
    if ((input != nullptr && input->isPointerOverGUI()) || !living || moveTimer > 0.0f ||
        !TEGameManager::initialized()) {
        return;
    }
    const Place direction = RoundDirection(swipe);
    // The axes cross here: the direction's y moves the first board index and its x the second.
    // From (1, 1), a step of (0, 1) leads to (2, 1).
    const int x = squareX + direction.y;
    const int y = squareY + direction.x;
    if (!IsValidMove(x, y)) {
        return;
    }
    TESquare* current = square(squareX, squareY);
    TESquare* target = square(x, y);
    if (current == nullptr || target == nullptr) {
        return;
    }
    // Measured between landed tops, so a cake still in the air does not count. One cake up is 1.0,
    // below skillStep and free; two up is 2.0 and needs the skill; steps down are negative and
    // free.
    const float step = target->position().y - current->position().y;
    if (step < skillStep) {
        MoveTo(x, y);
        return;
    }
    // With the skill still cooling, the swipe does nothing and the pet stays where it is.
    if (skillTimer <= 0.0f) {
        MoveTo(x, y);
        // The gauge empties on the next frame rather than on the next second.
        cooldownEventTime = 0.0f;
        skillTimer = skillCooldown;
    }
}

void TEPlayerCharacter::MoveTo(int x, int y)
{
    TESquare* target = square(x, y);
    if (target == nullptr) {
        return;
    }
    const engine::Vector3 to = target->position();
    if (animator) {
        animator->Hop(false);
    }
    if (particle) {
        particle->startColor(target->topColor());
    }
    engine::Transform* self = transform();
    const engine::Vector3 from = self->position();
    const float half = moveCooldown * 0.5f;
    // Without sideways travel there is no direction to face, so the pet keeps its present yaw.
    if (std::abs(to.x - from.x) + std::abs(to.z - from.z) > 1e-4f) {
        // x comes before z because yaw is counted from the z axis: a hop along +x gives 90
        // degrees.
        const float yaw = std::atan2(to.x - from.x, to.z - from.z) * 180.0f / std::numbers::pi_v<float>;
        engine::Tweens::Rotate(self, {0.0f, yaw, 0.0f}, half);
    }
    engine::Tweens::MoveX(self, to.x, moveCooldown).SetEase(engine::Ease::Linear);
    engine::Tweens::MoveZ(self, to.z, moveCooldown).SetEase(engine::Ease::Linear);
    engine::Tweens::MoveY(self, to.y + 1.0f, half)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(
            [pet = engine::Handle<TEPlayerCharacter>(this), landing = engine::Handle<TESquare>(target)] {
                // The handle is tested first, since the pet may be gone by the time the rise ends.
                if (pet && pet->alive()) {
                    pet->Land(landing);
                }
            });
    // The place changes at take-off, so the next swipe is measured from the target pedestal;
    // moveTimer holds that swipe back until the hop's time is up.
    squareX = x;
    squareY = y;
    moveTimer = moveCooldown;
}

void TEPlayerCharacter::Land(engine::Handle<TESquare> target)
{
    if (!target) {
        return;
    }
    // The top as it is now: a cake may have landed there during the hop.
    engine::Tweens::MoveY(transform(), target->position().y, moveCooldown * 0.5f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([pet = engine::Handle<TEPlayerCharacter>(this), target] {
            // Dust appears only on a top above zero, so a pedestal at ground level gives none.
            if (pet && target && target->position().y > 0.0f && pet->particle) {
                pet->particle->Emit(landingBurst);
            }
        });
}

void TEPlayerCharacter::Update()
{
    cooldownEventTime = CountDown(cooldownEventTime);
    moveTimer = CountDown(moveTimer);
    skillTimer = CountDown(skillTimer);
    if (cooldownEventTime <= 0.0f) {
        // With 1.5 of 3 seconds left this gives 0.5. A cooldown of zero reads as ready and avoids
        // dividing by zero.
        const float cooled = skillCooldown > 0.0f ? 1.0f - skillTimer / skillCooldown : 1.0f;
        onChangeTimeSkillCooldown.Raise(std::clamp(cooled, 0.0f, 1.0f));
        cooldownEventTime = 1.0f;
    }
}

void TEPlayerCharacter::AddScore()
{
    ++pickupsTaken;
    if (spawn) {
        // The count already includes this pickup: at a threshold of 12, the first 11 lay score
        // pickups and the 12th lays the coin. The random range starts at 1 to leave out the coin's
        // template.
        if (pickupsTaken < pickupsPerCoin) {
            spawn->SpawnScore(engine::Random::Range(1, spawn->scoreTemplateCount()));
        } else {
            spawn->SpawnScore(TESpawn::coinTemplate);
        }
    }
    if (pickupsTaken >= pickupsPerCoin) {
        pickupsTaken = 0;
        // Each coin laid makes the next one a pickup cheaper, 12, 11, 10 and so on, until the
        // threshold stays at 6.
        if (pickupsPerCoin > leastScoreToCoin) {
            --pickupsPerCoin;
        }
    }
    // Raised after the reset, so the pickup that lays a coin reports 0 and empties the gauge.
    onChangeScoreFillAmount.Raise(static_cast<float>(pickupsTaken) / static_cast<float>(pickupsPerCoin));
}

void TEPlayerCharacter::Die()
{
    // A second cake may hit the pet after its death; the sound and the round's end must happen
    // once.
    if (!living) {
        return;
    }
    living = false;
    // The hop stops here: a pet that died in the air neither lands nor takes what lies where it was going.
    engine::Tweens::Kill(transform());
    engine::Transform* self = transform();
    self->position(self->position() + engine::Vector3(0.0f, 1.0f, 0.0f));
    Orvalis::AudioManager::instance()->PlaySfx(dieClip);
    if (animator) {
        animator->isDead(true);
    }
    engine::Log::Info("TEPlayerCharacter: a cake fell on the baker");
    MinigameManager::instance()->End(endDelay);
}

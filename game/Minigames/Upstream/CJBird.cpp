// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/CJBird.h"

#include "engine/App/Time.h"
#include "engine/Core/Random.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/MinigameManager.h"
#include "game/Minigames/Upstream/CJMapGenerator.h"
#include "game/Minigames/Upstream/CJPlayerCharacter.h"

#include <cmath>

// Flies a bird across the waterfall and settles what a touch with the pet means. Awake fixes speed
// and direction once from the score at that moment, so a bird already flying does not speed up
// later.
float CJBird::SpeedFor(int score)
{
    if (score <= 150) {
        return 1.0f;
    }
    if (score <= 250) {
        return 3.0f;
    }
    if (score <= 500) {
        return 5.0f;
    }
    return score <= 1000 ? 7.0f : 9.0f;
}

void CJBird::Awake()
{
    movementSpeed = SpeedFor(MinigameManager::instance()->score());
    // The roll is 0 to 99, so 49 of 100 birds fly towards -x. The body is mirrored on x to match.
    if (engine::Random::Range(0, 100) >= 51) {
        movementDirection = -movementDirection;
        if (engine::Transform* body = birdBody.get()) {
            const engine::Vector3 scale = body->localScale();
            body->localScale({-scale.x, scale.y, scale.z});
        }
    }
    Orvalis::AudioManager::instance()->PlaySfx(birdSound);
}

void CJBird::Update()
{
    engine::Transform* self = transform();
    engine::Vector3 position = self->position();
    // The direction is 2 or -2, so it doubles the speed: 3 gives 6 units a second.
    position.x += movementSpeed * movementDirection * engine::Time::deltaTime();
    if (std::abs(position.x) >= edge) {
        // Negating x keeps the overshoot: 15.02 becomes -15.02.
        position.x = -position.x;
    }
    self->position(position);
    // With the camera at 100 the bird goes once it is at 80 or lower.
    if (const CJMapGenerator* map = gameObject()->GetComponentInParent<CJMapGenerator>();
        map != nullptr && position.y <= static_cast<float>(map->GetCameraHeight()) - destroyBelow) {
        engine::Object::Destroy(gameObject());
    }
}

void CJBird::OnTriggerEnter(engine::Collider* other)
{
    CJPlayerCharacter* pet =
        other != nullptr ? other->gameObject()->GetComponentInParent<CJPlayerCharacter>() : nullptr;
    // Destroy may not remove the object at once, so this keeps a further contact from paying again
    // or ending the round.
    if (pet == nullptr || gameObject()->destroyRequested()) {
        return;
    }
    if (pet->CheckSpringBoost()) {
        pet->AddCoin();
        engine::Object::Destroy(gameObject());
        return;
    }
    pet->EndGame();
}

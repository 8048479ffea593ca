// SPDX-License-Identifier: MIT
#include "game/Minigames/Skyscraper/BBCoin.h"

#include "engine/App/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Routine/Routines.h"
#include "engine/Routine/Waits.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Skyscraper/BBBuildingBlock.h"

namespace {

// Puts the removal after the trigger callback, so the coin is not destroyed while its contact is
// being handled.
constexpr float removeDelay = 0.01f;

} // namespace

void BBCoin::Update()
{
    const engine::Vector3 angles = transform()->localEulerAngles();
    transform()->localEulerAngles({angles.x, angles.y + spinSpeed * engine::Time::deltaTime(), angles.z});
}

void BBCoin::OnTriggerEnter(engine::Collider* other)
{
    // Two contacts in one step (or one in each of two steps before the coin is gone) pay once.
    if (isCollected || other == nullptr) {
        return;
    }
    // Only another block that has left the hook collects. Anything without a BBBuildingBlock, the
    // coin's own carrier and a block still hanging are ignored.
    const auto* block = other->gameObject()->GetComponent<BBBuildingBlock>();
    const auto* own = gameObject()->GetComponentInParent<BBBuildingBlock>(true);
    if (block == nullptr || block == own || block->isHanging()) {
        return;
    }
    // Set before the event is raised, so a contact during the listeners or the removal delay finds
    // the coin already paid.
    isCollected = true;
    OnCoinAdded.Raise();
    engine::Routines::Start(*this, DestroyLater());
}

engine::Routine BBCoin::DestroyLater()
{
    co_await engine::Seconds{removeDelay};
    engine::Object::Destroy(gameObject());
}

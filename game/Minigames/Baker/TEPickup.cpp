// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/TEPickup.h"

#include "base/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Baker/TEPlayerCharacter.h"
#include "game/Minigames/Baker/TESpawn.h"
#include "game/Minigames/Baker/TETrap.h"

// Decides what a touch does to a pickup: a cake whose trap is enabled lifts it, a living pet takes
// it, and other contacts are ignored. The index given to SetPositionIndex goes back to the spawner
// after Take, which frees the pedestal.
void TEPickup::SetPositionIndex(int index, TESpawn* spawner)
{
    scorePositionIndex = index;
    spawn = spawner;
}

void TEPickup::OnTriggerEnter(engine::Collider* other)
{
    if (taken) {
        return;
    }
    engine::GameObject* touching = other->gameObject();
    if (const auto* cake = touching->GetComponentInParent<TETrap>(); cake != nullptr && cake->enabled()) {
        // One unit is what a cake adds to its pedestal; taken stays false, so the pickup can still
        // be lifted again or collected.
        engine::Transform* self = transform();
        self->position(self->position() + engine::Vector3(0.0f, 1.0f, 0.0f));
        return;
    }
    TEPlayerCharacter* pet = touching->GetComponentInParent<TEPlayerCharacter>();
    if (pet == nullptr || !pet->alive()) {
        return;
    }
    // Set before Take, so another contact cannot pay a second time.
    taken = true;
    engine::Log::Info("TEPickup: {} taken on pedestal {}", gameObject()->name(), scorePositionIndex);
    Take(*pet);
    // The next pickup is laid first (in Take), so it never lands on the place just emptied.
    if (spawn) {
        spawn->RemoveOccupiedPosition(scorePositionIndex);
    }
    engine::Object::Destroy(gameObject());
}

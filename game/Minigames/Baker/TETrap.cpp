// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/TETrap.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Scene/GameObject.h"
#include "game/Minigames/Baker/TEPlayerCharacter.h"

// Ends a landed cake's threat: Disarm starts a countdown in physics steps, FixedUpdate runs it
// down and then switches off the box and this component, and until then OnTriggerEnter kills a pet
// that meets the box.
void TETrap::StartParticle()
{
    if (particle) {
        particle->Emit(landingBurst);
    }
}

void TETrap::Disarm()
{
    // A repeated call keeps the running count instead of starting it again.
    if (stepsLeft < 0) {
        stepsLeft = armedSteps;
    }
}

void TETrap::FixedUpdate()
{
    if (stepsLeft < 0) {
        return;
    }
    // From 2, the first step leaves 1 and returns; the second reaches 0 and switches off.
    if (--stepsLeft > 0) {
        return;
    }
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) {
        box->enabled(false);
    }
    enabled(false);
}

void TETrap::OnTriggerEnter(engine::Collider* other)
{
    if (!enabled()) {
        return;
    }
    if (auto* pet = other->gameObject()->GetComponentInParent<TEPlayerCharacter>()) {
        pet->Die();
    }
}

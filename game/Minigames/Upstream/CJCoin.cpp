// SPDX-License-Identifier: MIT
#include "game/Minigames/Upstream/CJCoin.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Upstream/CJPlayerCharacter.h"

void CJCoin::OnTriggerEnter(engine::Collider* other)
{
    // Only the pet takes a coin: a bird flying through one must not make it vanish unpaid.
    CJPlayerCharacter* pet =
        other != nullptr ? other->gameObject()->GetComponentInParent<CJPlayerCharacter>() : nullptr;
    if (pet == nullptr || gameObject()->destroyRequested()) {
        return;
    }
    pet->AddCoin();
    engine::Object::Destroy(gameObject());
}

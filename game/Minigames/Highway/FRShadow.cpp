// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/FRShadow.h"

#include "engine/Scene/Transform.h"

// Copies the pet's world x and z in LateUpdate and holds y at a fixed height.
void FRShadow::player(engine::Transform* value)
{
    pet = value;
}

void FRShadow::LateUpdate()
{
    if (!pet) {
        return;
    }
    const engine::Vector3 at = pet->position();
    transform()->position({at.x, groundLift, at.z});
}

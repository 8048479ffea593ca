// SPDX-License-Identifier: MIT
#include "game/Minigames/Baker/TECamera.h"

#include "engine/Animation/SmoothDamp.h"
#include "engine/App/Time.h"
#include "engine/Scene/Transform.h"
#include "game/Minigames/Baker/TESpawn.h"

#include <algorithm>

// Each frame takes the larger of the spawner's minHeight and the highest value seen so far, then
// eases only y towards that plus offset, so a smaller value never lowers the target.
void TECamera::Update()
{
    if (spawn) {
        highest = std::max(highest, spawn->minHeight());
    }
    engine::Transform* self = transform();
    const engine::Vector3 at = self->position();
    self->position(engine::SmoothDamp(at, {at.x, highest + offset, at.z}, velocity, smoothTime,
                                      engine::Time::deltaTime()));
}

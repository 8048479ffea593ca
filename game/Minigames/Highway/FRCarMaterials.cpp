// SPDX-License-Identifier: MIT
#include "game/Minigames/Highway/FRCarMaterials.h"

#include "engine/Core/Random.h"
#include "engine/Render/Material.h"

// Swaps one material slot of the renderer for a random entry of the list, and changes nothing when
// the renderer, the list or the index is unusable.
void FRCarMaterials::Start()
{
    if (!renderer || materials.empty()) {
        return;
    }
    // Edited as a local copy, so it must be handed back below.
    std::vector<std::shared_ptr<engine::Material>> slots = renderer->sharedMaterials();
    if (materialIndex < 0 || materialIndex >= static_cast<int>(slots.size())) {
        return;
    }
    slots[static_cast<std::size_t>(materialIndex)] =
        materials[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(materials.size())))];
    renderer->sharedMaterials(std::move(slots));
}

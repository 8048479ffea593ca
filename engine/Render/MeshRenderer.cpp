// SPDX-License-Identifier: MIT
#include "engine/Render/MeshRenderer.h"

#include "engine/Render/Material.h"
#include "engine/Render/RenderRegistry.h"

namespace engine {

// Registers the renderer while it is enabled and copies shared materials on first access. A flag
// beside each slot records whether its material is already this renderer's own, so both lists must
// keep the same length.
void MeshRenderer::OnEnable()
{
    RenderRegistry<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable()
{
    RenderRegistry<MeshRenderer>::Remove(this);
}

void MeshRenderer::sharedMaterials(std::vector<std::shared_ptr<Material>> value)
{
    slots = std::move(value);
    // New shared materials clear the flags, so the next access copies again.
    owned.assign(slots.size(), false);
}

std::shared_ptr<Material> MeshRenderer::OwnCopy(std::size_t index)
{
    if (!owned[index]) {
        // An empty slot gets a default material, so callers can change the result without a null
        // check.
        slots[index] = slots[index] ? Material::Instantiate(*slots[index]) : std::make_shared<Material>();
        owned[index] = true;
    }
    return slots[index];
}

std::shared_ptr<Material> MeshRenderer::material()
{
    if (slots.empty()) {
        slots.push_back(nullptr);
        owned.push_back(false);
    }
    return OwnCopy(0);
}

std::vector<std::shared_ptr<Material>> MeshRenderer::materials()
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        OwnCopy(i);
    }
    return slots;
}

void MeshRenderer::materials(std::vector<std::shared_ptr<Material>> value)
{
    slots = std::move(value);
    // Marked as owned, so OwnCopy returns these very objects.
    owned.assign(slots.size(), true);
}

} // namespace engine

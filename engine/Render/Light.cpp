// SPDX-License-Identifier: MIT
#include "engine/Render/Light.h"

#include "engine/Render/RenderRegistry.h"

namespace engine {

// Enabling and disabling add and remove the light in the registry, which the sun lookup scans in
// order for its first directional entry.
Light* Light::sun()
{
    for (Light* light : RenderRegistry<Light>::Live()) {
        if (light->type() == LightType::Directional) {
            return light;
        }
    }
    return nullptr;
}

void Light::OnEnable()
{
    RenderRegistry<Light>::Add(this);
}

void Light::OnDisable()
{
    RenderRegistry<Light>::Remove(this);
}

} // namespace engine

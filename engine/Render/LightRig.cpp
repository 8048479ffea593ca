// SPDX-License-Identifier: MIT
#include "engine/Render/LightRig.h"

#include "engine/Render/Light.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace engine {

// Builds a directional key light turned by the view's horizontal heading alone, so camera pitch
// doesn't change its slant.
Light* LightRig::Build(Vector3 view, Transform* parent)
{
    GameObject* object = GameObject::Create("Key Light", parent);
    Vector3 level(view.x, 0.0f, view.z);
    // A vertical view has no heading and normalizing its zero length would give NaN, so +z stands
    // in.
    level = glm::length(level) > 1e-4f ? glm::normalize(level) : Vector3(0.0f, 0.0f, 1.0f);
    const Vector3 right = glm::cross(Vector3(0.0f, 1.0f, 0.0f), level); // left-handed: +x for a view along +z
    // A view along +z gives (0.6, -1, 0.5).
    object->transform()->LookAt(right * 0.6f + Vector3(0.0f, -1.0f, 0.0f) + level * 0.5f);
    auto* light = object->AddComponent<Light>();
    light->type(LightType::Directional);
    light->color({1.0f, 0.93f, 0.82f, 1.0f});
    light->intensity(0.85f);
    light->shadows(true);
    return light;
}

} // namespace engine

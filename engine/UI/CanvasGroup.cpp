// SPDX-License-Identifier: MIT
#include "engine/UI/CanvasGroup.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace engine {
namespace {

struct Combined {
    float alpha = 1.0f;
    bool raycasts = true;
    bool interaction = true;
};

Combined Combine(const GameObject* object)
{
    Combined combined;
    for (const Transform* node = object != nullptr ? object->transform() : nullptr; node != nullptr;
         node = node->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : node->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            combined.alpha *= group->alpha();
            combined.raycasts = combined.raycasts && group->blocksRaycasts();
            combined.interaction = combined.interaction && group->interactable();
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) {
            break;
        }
    }
    return combined;
}

} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object)
{
    return Combine(object).alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object)
{
    return Combine(object).raycasts;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object)
{
    return Combine(object).interaction;
}

} // namespace engine

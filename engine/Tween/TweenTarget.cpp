// SPDX-License-Identifier: MIT
#include "engine/Tween/TweenTarget.h"

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"

namespace engine {

// Records the ids of a component and its game object. Without a component both stay 0, which
// matches no target.
TweenOwner::TweenOwner(const Component* component)
{
    if (component != nullptr) {
        componentId = component->objectId();
        objectId = component->gameObject() != nullptr ? component->gameObject()->objectId() : 0;
    }
}

} // namespace engine

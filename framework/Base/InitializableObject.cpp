// SPDX-License-Identifier: MIT
#include "framework/Base/InitializableObject.h"

#include "engine/Scene/GameObject.h"
#include "framework/Base/IInitializable.h"

namespace Orvalis {

IInitializable* InitializableObject::initializable()
{
    if (engine::Component* kept = found.get()) {
        return dynamic_cast<IInitializable*>(kept);
    }
    for (engine::Component* component : gameObject()->GetComponents<engine::Component>()) {
        if (auto* service = dynamic_cast<IInitializable*>(component)) {
            found = component;
            return service;
        }
    }
    return nullptr;
}

} // namespace Orvalis

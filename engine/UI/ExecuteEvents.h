// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace engine {

// Finding and calling event handlers on objects; the EventSystem and the controls share these.
class ExecuteEvents {
public:
    // The first object, from start up through its ancestors, with a live component implementing H.
    template <typename H> static GameObject* GetEventHandler(GameObject* start)
    {
        for (Transform* node = start != nullptr ? start->transform() : nullptr; node != nullptr;
             node = node->parent()) {
            if (HasHandler<H>(node->gameObject())) {
                return node->gameObject();
            }
        }
        return nullptr;
    }

    template <typename H> static bool HasHandler(const GameObject* object)
    {
        for (Component* component : object->GetComponents<Component>()) {
            if (component->isActiveAndEnabled() && dynamic_cast<H*>(component) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // Calls call(handler) on each live component of object implementing H; false when there was none.
    template <typename H, typename F> static bool Execute(GameObject* object, F call)
    {
        if (object == nullptr) {
            return false;
        }
        bool any = false;
        for (Component* component : object->GetComponents<Component>()) {
            auto* handler = dynamic_cast<H*>(component);
            if (handler != nullptr && component->isActiveAndEnabled()) {
                call(*handler);
                any = true;
            }
        }
        return any;
    }

    // Execute on GetEventHandler<H>(start); returns the object that handled it, or null.
    template <typename H, typename F> static GameObject* ExecuteHierarchy(GameObject* start, F call)
    {
        GameObject* target = GetEventHandler<H>(start);
        Execute<H>(target, call);
        return target;
    }
};

} // namespace engine

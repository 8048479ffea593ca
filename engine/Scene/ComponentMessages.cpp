// SPDX-License-Identifier: MIT
#include "engine/Scene/ComponentMessages.h"

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/SceneLoop.h"

#include <vector>

namespace engine {

namespace {

// Walks by index: a hook may add components to the same object, which then hear later messages only.
template <typename Send> void ToLiveComponents(GameObject* object, Send send)
{
    // A null object is accepted and receives nothing.
    if (object == nullptr) {
        return;
    }
    std::size_t count = object->componentCount();
    // Handles rather than pointers, so a target freed while the messages go out reads as null
    // instead of dangling.
    std::vector<Handle<Component>> targets;
    targets.reserve(count);
    for (Component* component : object->GetComponents<Component>()) {
        targets.emplace_back(component);
    }
    for (const Handle<Component>& target : targets) {
        Component* component = target.get();
        // Checked again for each target, since an earlier hook may have changed it: if the first
        // of three components disables the third, the second still gets the message and the third
        // does not.
        if (component != nullptr && component->isActiveAndEnabled()) {
            send(component);
        }
    }
}

} // namespace

void ComponentMessages::TriggerEnter(GameObject* object, Collider* other)
{
    // The hook is protected. The lambda may call it because it sits in a member of
    // ComponentMessages, a friend of Component; ToLiveComponents itself could not name it.
    ToLiveComponents(object, [other](Component* component) { component->OnTriggerEnter(other); });
}

void ComponentMessages::TriggerExit(GameObject* object, Collider* other)
{
    ToLiveComponents(object, [other](Component* component) { component->OnTriggerExit(other); });
}

void ComponentMessages::CollisionEnter(GameObject* object, const Collision& collision)
{
    ToLiveComponents(object, [&collision](Component* component) { component->OnCollisionEnter(collision); });
}

void ComponentMessages::RectTransformDimensionsChange(GameObject* object)
{
    ToLiveComponents(object, [](Component* component) { component->OnRectTransformDimensionsChange(); });
}

// Lives here because it reaches the hooks the same way the messages do.
void SceneLoop::ApplicationPause(bool paused)
{
    // Collected first and called afterwards, because a hook that adds a component inserts into the
    // same map that the visit is walking.
    std::vector<Handle<Component>> targets;
    detail::VisitComponentsInCreationOrder([&targets](Component* component) {
        if (component->isActiveAndEnabled()) {
            targets.emplace_back(component);
        }
        // False keeps the visit going; true would end it at this component.
        return false;
    });
    for (const Handle<Component>& target : targets) {
        if (Component* component = target.get(); component != nullptr && component->isActiveAndEnabled()) {
            component->OnApplicationPause(paused);
        }
    }
}

} // namespace engine

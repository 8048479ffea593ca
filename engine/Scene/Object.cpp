// SPDX-License-Identifier: MIT
#include "engine/Scene/Object.h"

#include "base/Log.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/Transform.h"
#include "engine/Scene/World.h"

namespace engine {

namespace detail {

Object* ResolveObject(std::uint64_t id)
{
    return id == 0 ? nullptr : World::Get().Resolve(id);
}

std::uint64_t ObjectIdOf(const Object* object)
{
    return object != nullptr ? object->objectId() : 0;
}

void VisitComponentsInCreationOrder(const std::function<bool(Component*)>& visit)
{
    auto& all = World::Get().componentsBySerial;
    // The visit must not free the component it is given: the destructor erases that entry, and the
    // iterator still stands on it.
    for (auto entry = all.begin(); entry != all.end(); ++entry) {
        if (visit(entry->second)) {
            return;
        }
    }
}

bool IsActiveInHierarchy(const Component* component)
{
    return component->gameObject() != nullptr && component->gameObject()->activeInHierarchy();
}

} // namespace detail

Object::Object() : id(World::Get().Register(this)), serial(World::Get().NextSerial())
{
}

// Runs after the Component or GameObject destructor body, so the id stays registered while those
// do their own clean-up.
Object::~Object()
{
    World::Get().Release(id);
}

void Object::Destroy(GameObject* object)
{
    // The mark makes a repeated Destroy a no-op, so an object is queued once.
    if (object == nullptr || object->destroyMarked) {
        return;
    }
    object->destroyMarked = true;
    World::Get().QueueDestroy(object);
}

void Object::Destroy(Component* component)
{
    if (component == nullptr || component->destroyMarked) {
        return;
    }
    // Tested before the mark is set, so a refused Transform does not report destroyRequested.
    if (dynamic_cast<Transform*>(component) != nullptr) {
        Log::Error("Object: the Transform of '{}' cannot be destroyed; destroy the object instead",
                   component->gameObject()->name());
        return;
    }
    component->destroyMarked = true;
    World::Get().QueueDestroy(component);
}

GameObject* Object::Instantiate(const Template& source, Transform* parent)
{
    if (!source.valid()) {
        Log::Error("Object: cannot instantiate the empty template '{}'", source.name());
        return nullptr;
    }
    World& world = World::Get();
    world.BeginBuild();
    GameObject* root = source.build(parent);
    // Covers a factory that put its root somewhere other than under the requested parent. It
    // happens before EndBuild, so the held hooks see the tree in its final place.
    if (root != nullptr && root->transform()->parent() != parent) {
        root->transform()->SetParent(parent, false);
    }
    // Reached for a null root too, which keeps every BeginBuild paired when the factory returns
    // normally.
    world.EndBuild();
    if (root == nullptr) {
        Log::Error("Object: template '{}' built nothing", source.name());
    }
    return root;
}

} // namespace engine

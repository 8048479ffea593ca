// SPDX-License-Identifier: MIT
#include "engine/Scene/GameObject.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Scene/World.h"

namespace engine {

GameObject::~GameObject()
{
    // Components go last-added first, so the Transform is the last to go.
    while (!components.empty()) {
        // An explicit loop, because a vector's own destructor promises no order for its elements.
        components.pop_back();
    }
}

// Returns the old value so that the caller can put it back once its component is constructed.
GameObject* GameObject::SetConstructingOwner(GameObject* object)
{
    World& world = World::Get();
    GameObject* previous = world.constructingOwner;
    world.constructingOwner = object;
    return previous;
}

GameObject* GameObject::CreateWith(std::string name, Transform* parent, Scene* scene,
                                   TransformFactory makeTransform)
{
    World& world = World::Get();
    // A parent decides the scene, even when one is passed in; the world's creation scene is the
    // last resort.
    Scene* target = parent != nullptr  ? parent->gameObject()->scene()
                    : scene != nullptr ? scene
                                       : world.CreationScene();

    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* object = owned.get();
    object->objectName = std::move(name);
    object->ownerScene = target;
    target->objects.push_back(std::move(owned));
    // Must precede RefreshActive below, which would otherwise run the Transform's hooks at once.
    if (world.building()) {
        object->holdHooks = true;
        world.RecordBuilt(object);
    }

    GameObject* previous = SetConstructingOwner(object);
    std::unique_ptr<Transform> transform = makeTransform();
    SetConstructingOwner(previous);
    // Set before RefreshActive, which looks up the parent through this pointer, and taken before
    // the unique_ptr is moved away.
    object->transformComponent = transform.get();
    transform->parentTransform = parent;
    (parent != nullptr ? parent->childList : target->roots).push_back(transform.get());
    object->components.push_back(std::move(transform));
    // hierarchyActive starts false, so under an active parent this is a change and the hooks run;
    // under an inactive one nothing happens yet.
    object->RefreshActive();
    return object;
}

void GameObject::Attach(std::unique_ptr<Component> component, unsigned phases)
{
    Component* added = component.get();
    added->phases = phases;
    // A component added during tear-down inherits the flag, so Sync will not wake it.
    added->tearingDown = tearingDown;
    // Stored before Sync, so the new component's Awake can already find it with GetComponent.
    components.push_back(std::move(component));
    added->Sync();
}

GameObject* GameObject::parentObject() const
{
    Transform* parent = transformComponent->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

void GameObject::SetActive(bool value)
{
    if (selfActive == value) {
        return;
    }
    selfActive = value;
    RefreshActive();
}

void GameObject::RefreshActive()
{
    GameObject* parent = parentObject();
    // With selfActive true under an inactive parent this stays false, so SetActive(true) there
    // only records the flag, and the hooks wait for the parent's cascade.
    bool now = selfActive && !tearingDown && (parent == nullptr || parent->hierarchyActive);
    if (now == hierarchyActive) {
        return;
    }
    hierarchyActive = now;
    if (!now) {
        ++deactivations;
    }
    // By index with the size read each time, since a hook may add components and reallocate the
    // vector. Syncing such a newcomer again changes nothing if its state is already settled.
    for (std::size_t i = 0; i < components.size(); ++i) {
        components[i]->Sync();
        if (hierarchyActive != now) {
            return; // a hook switched this object again; that switch already cascaded
        }
    }
    // A copy, because hooks may reparent children during the walk; the parent test below skips
    // those that have moved away.
    std::vector<Transform*> children = transformComponent->children();
    for (Transform* child : children) {
        if (child->parent() == transformComponent) {
            child->gameObject()->RefreshActive();
        }
        if (hierarchyActive != now) {
            return;
        }
    }
}

void GameObject::VisitSubtree(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const
{
    if (!includeInactive && !hierarchyActive) {
        return;
    }
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        // Skipping an object also drops its descendants, as its children are never pushed.
        if (!includeInactive && !object->hierarchyActive) {
            continue;
        }
        if (visit(object)) {
            return;
        }
        const auto& children = object->transformComponent->children();
        // Pushed in reverse so the first sibling is popped first: for children A and B, B goes on
        // the stack before A, and A's whole subtree is visited before B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            stack.push_back((*child)->gameObject());
        }
    }
}

} // namespace engine

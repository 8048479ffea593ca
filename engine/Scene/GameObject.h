// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A node of a scene: a name, an active flag, a layer, a static mark, a Transform (always the first
// component) and the components added to it. Owned by its Scene; it owns its components. Create objects
// with GameObject::Create or Scene::CreateObject, never with new.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object under parent (in the parent's scene), or a root of the scene being built or the
    // active scene. TTransform lets the object carry a subclass of Transform (a UI rectangle, say).
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name, Transform* parent = nullptr)
    {
        static_assert(std::is_base_of_v<Transform, TTransform>,
                      "the transform type must derive from Transform");
        return CreateWith(std::move(name), parent, nullptr,
                          [] { return std::unique_ptr<Transform>(new TTransform()); });
    }

    const std::string& name() const { return objectName; }
    void name(std::string value) { objectName = std::move(value); }

    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    // Cascades to the descendants whose own flag is set; see Component.h for the hook order.
    void SetActive(bool value);
    // Counts the times this object stopped being active in the hierarchy (tear-down included), so work
    // tied to one activation (a routine) can tell it has ended even if the object came back since.
    std::uint32_t deactivationCount() const { return deactivations; }

    int layer() const { return layerIndex; }
    void layer(int value) { layerIndex = value; }
    bool isStatic() const { return staticMark; }
    void isStatic(bool value) { staticMark = value; }

    Transform* transform() const { return transformComponent; }
    Scene* scene() const { return ownerScene; }
    Handle<GameObject> handle() const { return Handle<GameObject>(const_cast<GameObject*>(this)); }

    // On an active object Awake and OnEnable run before this returns; Start waits for the next update.
    template <typename T, typename... Args> T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        static_assert(!std::is_base_of_v<Transform, T>, "the transform is chosen when the object is created");
        GameObject* previous = SetConstructingOwner(this);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        SetConstructingOwner(previous);
        T* added = component.get();
        Attach(std::move(component), Component::OverriddenPhases<T>());
        return added;
    }

    template <typename T> T* GetComponent() const
    {
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                found.push_back(typed);
            }
        }
        return found;
    }

    // This object first, then its descendants depth first in sibling order. Without includeInactive,
    // objects inactive in the hierarchy are skipped.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&found](const GameObject* object) {
            found = object->GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }

    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&found](const GameObject* object) {
            for (T* component : object->GetComponents<T>()) {
                found.push_back(component);
            }
            return false;
        });
        return found;
    }

    // This object first, then its ancestors up to the root.
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const
    {
        for (const GameObject* object = this; object != nullptr; object = object->parentObject()) {
            if (includeInactive || object->activeInHierarchy()) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    std::size_t componentCount() const { return components.size(); }

private:
    friend class World;
    friend class Component;
    friend class Transform;
    friend class Scene;

    using TransformFactory = std::unique_ptr<Transform> (*)();
    static GameObject* CreateWith(std::string name, Transform* parent, Scene* scene,
                                  TransformFactory makeTransform);
    static GameObject* SetConstructingOwner(GameObject* object);

    GameObject() = default;
    void Attach(std::unique_ptr<Component> component, unsigned phases);
    GameObject* parentObject() const;
    // Stops early when visit returns true.
    void VisitSubtree(bool includeInactive, const std::function<bool(const GameObject*)>& visit) const;
    // Recomputes activeInHierarchy here and below and runs the hooks that the change calls for.
    void RefreshActive();

    std::string objectName;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transformComponent = nullptr;
    Scene* ownerScene = nullptr;
    int layerIndex = 0;
    std::uint32_t deactivations = 0;
    bool selfActive = true;
    bool hierarchyActive = false;
    bool staticMark = false;
    // Set while a builder or factory is still making this object: hooks wait until it returns.
    bool holdHooks = false;
    bool tearingDown = false;
};

} // namespace engine

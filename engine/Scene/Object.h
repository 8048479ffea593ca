// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Template;
class Transform;

namespace detail {
// Calls `visit` on every live component in creation order until it returns true.
void VisitComponentsInCreationOrder(const std::function<bool(Component*)>& visit);
bool IsActiveInHierarchy(const Component* component);
} // namespace detail

// Base of everything a scene owns (game objects and their components): registry slot, creation order,
// deferred destruction and the type lookups. Objects are never copied; the scene owns them.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint64_t objectId() const { return id; }
    // Increases with every object made, so it orders objects by creation.
    std::uint64_t creationSerial() const { return serial; }
    // True once Destroy was called; the object stays readable until the end of the frame.
    bool destroyRequested() const { return destroyMarked; }

    // Deferred to the end of the frame. Order of the hooks: see Component.h. Destroying a Transform is
    // refused (destroy its GameObject instead).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    // Builds a template's tree under parent (null: a root of the active scene). The tree's Awake and
    // OnEnable run when the factory has returned, so the factory can wire its parts first.
    static GameObject* Instantiate(const Template& source, Transform* parent = nullptr);

    // The first component of type T (subclasses included) on an object active in the hierarchy, in
    // creation order across every loaded scene and the objects kept across loads; null when none.
    template <typename T> static T* FindFirstObjectOfType()
    {
        T* found = nullptr;
        detail::VisitComponentsInCreationOrder([&found](Component* component) {
            if (auto* typed = dynamic_cast<T*>(component);
                typed != nullptr && detail::IsActiveInHierarchy(component)) {
                found = typed;
                return true;
            }
            return false;
        });
        return found;
    }

    // Every component of type T in creation order; objects inactive in the hierarchy only on request.
    template <typename T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false)
    {
        std::vector<T*> found;
        detail::VisitComponentsInCreationOrder([&](Component* component) {
            if (auto* typed = dynamic_cast<T*>(component);
                typed != nullptr && (includeInactive || detail::IsActiveInHierarchy(component))) {
                found.push_back(typed);
            }
            return false;
        });
        return found;
    }

protected:
    Object();

private:
    friend class World;

    std::uint64_t id = 0;
    std::uint64_t serial = 0;
    bool destroyMarked = false;
};

} // namespace engine

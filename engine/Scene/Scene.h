// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Transform;

// One loaded scene: its build index (-1 for the untitled scene and the one holding objects kept across
// loads), its name, and every object in it. The scene alone owns its objects. SceneManager owns scenes.
class Scene {
public:
    Scene(int buildIndex, std::string name) : index(buildIndex), sceneName(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    int buildIndex() const { return index; }
    const std::string& name() const { return sceneName; }
    // Root objects in their sibling order.
    std::vector<GameObject*> rootObjects() const;
    std::size_t objectCount() const { return objects.size(); }

    // A new active object in this scene; under parent when given (the parent's scene then wins).
    template <typename TTransform = Transform>
    GameObject* CreateObject(std::string name, Transform* parent = nullptr)
    {
        static_assert(std::is_base_of_v<Transform, TTransform>,
                      "the transform type must derive from Transform");
        return GameObject::CreateWith(std::move(name), parent, this,
                                      [] { return std::unique_ptr<Transform>(new TTransform()); });
    }

private:
    friend class World;
    friend class Transform;
    friend class GameObject;
    friend class SceneManager;

    int index;
    std::string sceneName;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Transform*> roots;
};

} // namespace engine

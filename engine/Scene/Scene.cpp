// SPDX-License-Identifier: MIT
#include "engine/Scene/Scene.h"

#include "engine/Scene/Transform.h"

namespace engine {

Scene::~Scene()
{
    // Children before parents, so no object outlives the parent it points at.
    while (!objects.empty()) {
        objects.pop_back();
    }
}

std::vector<GameObject*> Scene::rootObjects() const
{
    std::vector<GameObject*> found;
    found.reserve(roots.size());
    for (Transform* root : roots) {
        found.push_back(root->gameObject());
    }
    return found;
}

} // namespace engine

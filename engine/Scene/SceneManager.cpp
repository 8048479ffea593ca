// SPDX-License-Identifier: MIT
#include "engine/Scene/SceneManager.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/Scene/World.h"

#include <algorithm>

namespace engine {

// Puts load and unload requests into World's operation queue and answers queries straight from its
// scene list. A request therefore shows in no query until ProcessSceneOperations has run it.
void SceneManager::Register(int buildIndex, std::string name, Builder builder)
{
    World::Get().registrations[buildIndex] = World::Registration{std::move(name), std::move(builder)};
}

void SceneManager::LoadSceneAdditive(int buildIndex, std::function<void(Scene*)> onLoaded)
{
    World::Get().operations.push_back(World::Operation{true, buildIndex, std::move(onLoaded), {}});
}

void SceneManager::UnloadScene(int buildIndex, std::function<void(bool)> onUnloaded)
{
    World::Get().operations.push_back(World::Operation{false, buildIndex, {}, std::move(onUnloaded)});
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex)
{
    for (const auto& scene : World::Get().scenes) {
        if (scene->buildIndex() == buildIndex) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes()
{
    std::vector<Scene*> found;
    for (const auto& scene : World::Get().scenes) {
        found.push_back(scene.get());
    }
    return found;
}

Scene* SceneManager::activeScene()
{
    return World::Get().ActiveScene();
}

void SceneManager::SetActiveScene(Scene* scene)
{
    if (scene != nullptr) {
        World::Get().active = scene;
    }
}

void SceneManager::DontDestroyOnLoad(GameObject* object)
{
    if (object == nullptr) {
        return;
    }
    World& world = World::Get();
    Transform* root = object->transform();
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    if (world.persistent == nullptr) {
        // Held apart from World's scenes list, so GetSceneByBuildIndex and loadedScenes pass it
        // by.
        world.persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    }
    Scene* from = root->gameObject()->scene();
    // A root already there keeps its place among the roots; going on would move it to the end.
    if (from == world.persistent.get()) {
        return;
    }
    // Both root lists are changed here because MoveSubtree moves ownership and ownerScene but
    // leaves roots alone. Without this the old scene would still tear the object down when it
    // unloads.
    from->roots.erase(std::remove(from->roots.begin(), from->roots.end(), root), from->roots.end());
    world.persistent->roots.push_back(root);
    world.MoveSubtree(root->gameObject(), world.persistent.get());
}

void SceneManager::Reset()
{
    World::Get().Reset();
}

} // namespace engine

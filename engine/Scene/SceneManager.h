// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// Scenes registered by build index with a builder, loaded additively and unloaded on a later frame. A
// loaded scene becomes the active one when no scene is active or the active one is the untitled scene
// (where objects go before any scene is loaded) and holds nothing; the empty untitled scene then goes.
// Objects marked with DontDestroyOnLoad live in a scene of their own that no unload touches.
class SceneManager {
public:
    using Builder = std::function<void(Scene& scene)>;

    // Replaces an earlier registration of the same index.
    static void Register(int buildIndex, std::string name, Builder builder);

    // Completes at the start of a later frame: the builder runs, then onLoaded with the scene. Loading an
    // index that is not registered or already loaded (or being loaded) calls back with null and logs.
    static void LoadSceneAdditive(int buildIndex, std::function<void(Scene*)> onLoaded = {});
    // Completes at the start of a later frame: every object of the scene is torn down (OnDisable, then
    // OnDestroy) and freed, then onUnloaded(true). An index that is not loaded calls back false and logs.
    static void UnloadScene(int buildIndex, std::function<void(bool)> onUnloaded = {});

    // Null when that index is not loaded.
    static Scene* GetSceneByBuildIndex(int buildIndex);
    // In load order, without the scene of objects kept across loads.
    static std::vector<Scene*> loadedScenes();
    // Where objects made without a parent go; created untitled when no scene is loaded.
    static Scene* activeScene();
    static void SetActiveScene(Scene* scene);

    // Moves the object's root, with its whole tree, to the scene that survives loads and unloads.
    static void DontDestroyOnLoad(GameObject* object);

    // Tears every scene down and forgets pending loads, so each test starts from nothing. Registrations
    // stay: they are code, not state.
    static void Reset();
};

} // namespace engine

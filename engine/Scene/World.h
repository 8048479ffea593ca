// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/SceneManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Scene;

// The scene module's one state: the handle registry, the scenes, the per-phase component lists and the
// queues of deferred work. Internal to engine/Scene; other modules use GameObject, SceneManager and
// SceneLoop. Never destroyed, so objects still alive at exit never meet a dead registry.
class World {
public:
    static World& Get();

    // Handle registry.
    std::uint64_t Register(Object* object);
    void Release(std::uint64_t id);
    Object* Resolve(std::uint64_t id) const;
    std::uint64_t NextSerial() { return ++lastSerial; }

    // Where an object made without a parent goes.
    Scene* CreationScene();
    Scene* ActiveScene();

    // Objects made between these calls hold their hooks until the outermost EndBuild.
    void BeginBuild() { ++buildDepth; }
    void EndBuild();
    bool building() const { return buildDepth > 0; }
    void RecordBuilt(GameObject* object);

    void Enlist(Component* component);
    void Delist(Component* component);
    void QueueStart(Component* component);

    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    // Tears down (OnDisable, then OnDestroy, for the whole subtree) and frees at once.
    void TearDownTree(GameObject* root);
    void TearDownComponent(Component* component);
    // Moves root's subtree from its scene's ownership to target's; the caller fixes the roots list.
    void MoveSubtree(GameObject* root, Scene* target);

    // Frame steps (see SceneLoop).
    void ProcessSceneOperations();
    void RunStarts();
    void RunPhase(unsigned phase);
    void DestroyPending();
    void Reset();

    std::map<std::uint64_t, Component*> componentsBySerial;
    GameObject* constructingOwner = nullptr;

    struct Registration {
        std::string name;
        SceneManager::Builder builder;
    };
    struct Operation {
        bool load = true;
        int buildIndex = 0;
        std::function<void(Scene*)> onLoaded;
        std::function<void(bool)> onUnloaded;
    };
    std::map<int, Registration> registrations;
    std::vector<Operation> operations;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    Scene* untitled = nullptr;
    Scene* buildingScene = nullptr;

private:
    World() = default;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Components of one phase, in the order they became live. Removal leaves a hole that is closed when
    // no walk is in progress, so a hook may disable anyone during the walk.
    struct PhaseList {
        std::vector<Component*> items;
        int walking = 0;
        bool holes = false;
    };

    void LoadNow(Operation& operation);
    void UnloadNow(Operation& operation);
    void TearDownScene(Scene* scene);
    void FreeTree(GameObject* root);
    void Compact(int listNumber);

    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeSlots;
    std::uint64_t lastSerial = 0;
    int buildDepth = 0;
    std::vector<Handle<GameObject>> builtObjects;
    PhaseList lists[3];
    std::vector<Handle<Component>> pendingStarts;
    std::vector<Handle<GameObject>> destroyObjects;
    std::vector<Handle<Component>> destroyComponents;
};

} // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/Scene/World.h"

#include "base/Log.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

#include <algorithm>

namespace engine {

namespace {

// Holds the state the scene code shares: the slot table that turns ids into objects, the scenes
// that own those objects, and queues of postponed work. Loads and unloads wait for
// ProcessSceneOperations, first Start calls for RunStarts and destruction for DestroyPending.
// Start and destroy queues hold handles, checked for null when used, since an entry may be gone by
// then. Phase lists hold plain pointers instead, so Delist must clear a component's entries before
// it is freed.
constexpr std::uint64_t SlotMask = 0xffffffffu;

// Empties the queue before the batch is walked, so work added by a hook lands in a fresh queue and
// cannot invalidate the loop over this one.
template <typename T> std::vector<T> Take(std::vector<T>& queue)
{
    std::vector<T> taken;
    taken.swap(queue);
    return taken;
}

// Parents come before their children; FreeTree depends on this when it walks the list backwards.
void CollectPreOrder(GameObject* object, std::vector<GameObject*>& out)
{
    out.push_back(object);
    for (Transform* child : object->transform()->children()) {
        CollectPreOrder(child->gameObject(), out);
    }
}

int ListNumber(unsigned phase)
{
    return phase == PhaseUpdate ? 0 : phase == PhaseFixedUpdate ? 1 : 2;
}

} // namespace

World& World::Get()
{
    // Never deleted, so destructors of other statics can still reach it at exit.
    static World* world = new World();
    return *world;
}

// The id holds the slot's generation in the high 32 bits and its index plus one in the low 32:
// index 4 at generation 1 gives 0x100000005. Freed slots are reused, last freed first, before the
// table grows.
std::uint64_t World::Register(Object* object)
{
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slots.emplace_back();
        index = static_cast<std::uint32_t>(slots.size() - 1);
    }
    slots[index].object = object;
    // Slot numbers start at one so that zero can mean "no object".
    return (static_cast<std::uint64_t>(slots[index].generation) << 32) | (index + 1);
}

void World::Release(std::uint64_t id)
{
    std::uint64_t slot = (id & SlotMask);
    if (slot == 0 || slot > slots.size()) {
        return;
    }
    Slot& entry = slots[slot - 1];
    entry.object = nullptr;
    // Raising the generation makes old ids stale: once 0x100000005 is released, the slot's next id
    // is 0x200000005, and Resolve gives null for the old one.
    if (++entry.generation == 0) {
        entry.generation = 1; // generation zero would make a live id look like an empty handle
    }
    freeSlots.push_back(static_cast<std::uint32_t>(slot - 1));
}

Object* World::Resolve(std::uint64_t id) const
{
    std::uint64_t slot = id & SlotMask;
    if (slot == 0 || slot > slots.size()) {
        return nullptr;
    }
    const Slot& entry = slots[slot - 1];
    return entry.generation == (id >> 32) ? entry.object : nullptr;
}

Scene* World::ActiveScene()
{
    if (active == nullptr) {
        scenes.push_back(std::make_unique<Scene>(-1, "Untitled"));
        untitled = scenes.back().get();
        active = untitled;
    }
    return active;
}

// While a scene is being built its objects go into it, even when another scene stays active.
Scene* World::CreationScene()
{
    return buildingScene != nullptr ? buildingScene : ActiveScene();
}

void World::RecordBuilt(GameObject* object)
{
    builtObjects.emplace_back(object);
}

void World::QueueDestroy(GameObject* object)
{
    destroyObjects.emplace_back(object);
}

void World::QueueDestroy(Component* component)
{
    destroyComponents.emplace_back(component);
}

void World::EndBuild()
{
    // Inner builds only lower the depth; the outermost one releases the objects. The zero test
    // ignores a call left over after Reset has cleared the depth.
    if (buildDepth == 0 || --buildDepth > 0) {
        return;
    }
    std::vector<Handle<GameObject>> built = Take(builtObjects);
    // The hold comes off every object before the first Sync, so a component that reaches another
    // object of the same build does not find it still held.
    for (const Handle<GameObject>& handle : built) {
        if (GameObject* object = handle.get()) {
            object->holdHooks = false;
        }
    }
    for (const Handle<GameObject>& handle : built) {
        if (GameObject* object = handle.get()) {
            // An index with the size read anew each turn stands up to components being added
            // during Sync, which could invalidate iterators.
            for (std::size_t i = 0; i < object->components.size(); ++i) {
                object->components[i]->Sync();
            }
        }
    }
}

void World::Enlist(Component* component)
{
    for (unsigned phase : {PhaseUpdate, PhaseFixedUpdate, PhaseLateUpdate}) {
        if ((component->phases & phase) == 0) {
            continue;
        }
        int number = ListNumber(phase);
        // A non-negative index means already listed, so enlisting twice cannot make a component
        // run twice in a phase.
        if (component->listIndex[number] >= 0) {
            continue;
        }
        component->listIndex[number] = static_cast<int>(lists[number].items.size());
        lists[number].items.push_back(component);
    }
}

void World::Delist(Component* component)
{
    for (int number = 0; number < 3; ++number) {
        int index = component->listIndex[number];
        if (index < 0) {
            continue;
        }
        // Leaves a hole instead of erasing, because a walk in RunPhase goes by index and would
        // skip the next component if entries moved.
        lists[number].items[static_cast<std::size_t>(index)] = nullptr;
        lists[number].holes = true;
        component->listIndex[number] = -1;
        if (lists[number].walking == 0) {
            Compact(number);
        }
    }
}

void World::Compact(int number)
{
    PhaseList& list = lists[number];
    std::size_t kept = 0;
    // Keeps the order and can write in place, as kept never passes the entry being read: A, null,
    // B becomes A, B, and B's listIndex drops from 2 to 1.
    for (Component* component : list.items) {
        if (component != nullptr) {
            component->listIndex[number] = static_cast<int>(kept);
            list.items[kept++] = component;
        }
    }
    list.items.resize(kept);
    list.holes = false;
}

void World::QueueStart(Component* component)
{
    pendingStarts.emplace_back(component);
}

void World::RunStarts()
{
    // Repeats so that components queued by a Start are started in this same call.
    while (!pendingStarts.empty()) {
        for (const Handle<Component>& handle : Take(pendingStarts)) {
            Component* component = handle.get();
            if (component != nullptr && component->live && !component->started) {
                // Set before the call, so another queue entry for the same component is skipped.
                component->started = true;
                component->Start();
            }
        }
    }
}

void World::RunPhase(unsigned phase)
{
    int number = ListNumber(phase);
    PhaseList& list = lists[number];
    std::size_t count = list.items.size(); // components that become live during the walk wait a frame
    ++list.walking;
    for (std::size_t i = 0; i < count; ++i) {
        // Read from the list each time, because an Enlist during the walk may move the vector's
        // storage.
        Component* component = list.items[i];
        if (component == nullptr || !component->live || !component->started) {
            continue;
        }
        if (phase == PhaseUpdate) {
            component->Update();
        } else if (phase == PhaseFixedUpdate) {
            component->FixedUpdate();
        } else {
            component->LateUpdate();
        }
    }
    // walking is a count, so when the same phase is run from inside itself, only the outermost
    // walk closes the holes.
    if (--list.walking == 0 && list.holes) {
        Compact(number);
    }
}

// Works in whole passes over the tree: mark, deactivate, Sync, OnDestroy, free. Each object in the
// tree therefore still exists while the hooks of the others run.
void World::TearDownTree(GameObject* root)
{
    std::vector<GameObject*> nodes;
    CollectPreOrder(root, nodes);
    for (GameObject* node : nodes) {
        // Marked across the whole tree before any hook runs; SetParent refuses marked objects, so
        // a hook cannot pull a node out of the tree being torn down.
        node->tearingDown = true;
        node->holdHooks = false;
        for (auto& component : node->components) {
            component->tearingDown = true;
        }
    }
    for (GameObject* node : nodes) {
        if (node->hierarchyActive) {
            ++node->deactivations;
        }
        node->hierarchyActive = false;
    }
    for (GameObject* node : nodes) {
        for (std::size_t i = 0; i < node->components.size(); ++i) {
            node->components[i]->Sync();
        }
    }
    for (GameObject* node : nodes) {
        for (std::size_t i = 0; i < node->components.size(); ++i) {
            Component* component = node->components[i].get();
            if (component->awoken) {
                // Cleared first so that OnDestroy cannot run a second time for this component.
                component->awoken = false;
                component->OnDestroy();
            }
        }
    }
    FreeTree(root);
}

void World::FreeTree(GameObject* root)
{
    // The hooks may have added children; those go too.
    std::vector<GameObject*> nodes;
    CollectPreOrder(root, nodes);
    // Only the root needs unlinking, since the lists that name the lower nodes belong to parents
    // freed here as well. Left in place, its entry would dangle.
    auto& siblings = root->transform()->siblings();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), root->transform()), siblings.end());
    // Backwards through pre-order frees children before parents: root, A, A1, B goes as B, A1, A,
    // root.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        auto& owned = (*node)->ownerScene->objects;
        auto found =
            std::find_if(owned.begin(), owned.end(), [&](const auto& o) { return o.get() == *node; });
        if (found != owned.end()) {
            // Taken out of the vector before it is destroyed, so code run by the destructor does
            // not meet a vector halfway through an erase.
            std::unique_ptr<GameObject> freed = std::move(*found);
            owned.erase(found);
            freed.reset();
        }
    }
}

void World::TearDownComponent(Component* component)
{
    component->tearingDown = true;
    component->Sync();
    if (component->awoken) {
        component->awoken = false;
        component->OnDestroy();
    }
    // Looked up after the hooks, which may have changed the component list.
    auto& owned = component->owner->components;
    auto found =
        std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == component; });
    if (found != owned.end()) {
        std::unique_ptr<Component> freed = std::move(*found);
        owned.erase(found);
    }
}

// Moves ownership and ownerScene for the tree but not the root lists, which SetParent and
// DontDestroyOnLoad update themselves.
void World::MoveSubtree(GameObject* root, Scene* target)
{
    std::vector<GameObject*> nodes;
    CollectPreOrder(root, nodes);
    for (GameObject* node : nodes) {
        Scene* from = node->ownerScene;
        if (from == target) {
            continue;
        }
        auto found = std::find_if(from->objects.begin(), from->objects.end(),
                                  [&](const auto& o) { return o.get() == node; });
        if (found != from->objects.end()) {
            // Pre-order puts each moved parent ahead of its children, which suits the Scene
            // destructor's freeing from the back.
            target->objects.push_back(std::move(*found));
            from->objects.erase(found);
        }
        node->ownerScene = target;
    }
}

void World::DestroyPending()
{
    // OnDestroy may destroy more; those go in the same frame.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        for (const Handle<GameObject>& handle : Take(destroyObjects)) {
            // Null when an earlier entry already freed the object, as when it was queued twice or
            // its parent went first.
            if (GameObject* object = handle.get()) {
                TearDownTree(object);
            }
        }
        for (const Handle<Component>& handle : Take(destroyComponents)) {
            if (Component* component = handle.get()) {
                TearDownComponent(component);
            }
        }
    }
}

void World::TearDownScene(Scene* scene)
{
    // FreeTree removes the root from this list, so the front is a new one each turn, and roots
    // added by hooks are caught too.
    while (!scene->roots.empty()) {
        TearDownTree(scene->roots.front()->gameObject());
    }
    // Objects whose root was made during the tear-down without being listed as roots cannot exist:
    // every object is either a root or below one.
}

void World::ProcessSceneOperations()
{
    // Runs in request order. Requests made by a builder or callback go into the emptied queue and
    // wait for the next call.
    for (Operation& operation : Take(operations)) {
        if (operation.load) {
            LoadNow(operation);
        } else {
            UnloadNow(operation);
        }
    }
}

void World::LoadNow(Operation& operation)
{
    auto registered = registrations.find(operation.buildIndex);
    if (registered == registrations.end()) {
        Log::Error("SceneManager: no scene is registered with build index {}", operation.buildIndex);
        if (operation.onLoaded) {
            operation.onLoaded(nullptr);
        }
        return;
    }
    // Two loads of one index in the same batch end here: the first succeeds and the second calls
    // back with null.
    if (SceneManager::GetSceneByBuildIndex(operation.buildIndex) != nullptr) {
        Log::Error("SceneManager: scene {} is already loaded", operation.buildIndex);
        if (operation.onLoaded) {
            operation.onLoaded(nullptr);
        }
        return;
    }
    Registration registration = registered->second; // the builder may register again
    // Listed before the builder runs, so a lookup by build index already finds the scene from
    // inside it.
    scenes.push_back(std::make_unique<Scene>(operation.buildIndex, registration.name));
    Scene* scene = scenes.back().get();
    // The first real scene takes over from an untitled scene that holds nothing; an untitled scene with
    // objects stays active, so objects made later do not land in a scene that may be unloaded.
    if (active == nullptr || (active == untitled && untitled->objectCount() == 0)) {
        if (untitled != nullptr && untitled->objectCount() == 0) {
            auto found = std::find_if(scenes.begin(), scenes.end(),
                                      [&](const auto& s) { return s.get() == untitled; });
            scenes.erase(found);
            untitled = nullptr;
        }
        active = scene;
    }
    Scene* outer = buildingScene;
    buildingScene = scene;
    BeginBuild();
    if (registration.builder) {
        registration.builder(*scene);
    }
    // Comes before buildingScene is put back, so objects that hooks create without a parent still
    // join this scene, and before onLoaded, so the callback sees the build finished.
    EndBuild();
    buildingScene = outer;
    Log::Info("SceneManager: loaded scene {} ({})", scene->buildIndex(), scene->name());
    if (operation.onLoaded) {
        operation.onLoaded(scene);
    }
}

void World::UnloadNow(Operation& operation)
{
    Scene* scene = SceneManager::GetSceneByBuildIndex(operation.buildIndex);
    if (scene == nullptr) {
        Log::Error("SceneManager: scene {} is not loaded, so it cannot be unloaded", operation.buildIndex);
        if (operation.onUnloaded) {
            operation.onUnloaded(false);
        }
        return;
    }
    // Handed on before the tear-down, so objects made by hooks do not land in the scene that is
    // going. If no other scene is left, ActiveScene makes an untitled one when asked.
    if (active == scene) {
        active = nullptr;
        for (const auto& other : scenes) {
            if (other.get() != scene) {
                active = other.get();
                break;
            }
        }
    }
    TearDownScene(scene);
    if (untitled == scene) {
        untitled = nullptr;
    }
    // Copied because the log line below runs after the scene is freed.
    std::string name = scene->name();
    // Searched for only now, since a hook may have added an untitled scene and moved the vector's
    // storage.
    auto found = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == scene; });
    scenes.erase(found);
    Log::Info("SceneManager: unloaded scene {} ({})", operation.buildIndex, name);
    if (operation.onUnloaded) {
        operation.onUnloaded(true);
    }
}

void World::Reset()
{
    // Build state goes first, so objects made by hooks below go to the active scene and not to one
    // left half built.
    buildDepth = 0;
    builtObjects.clear();
    operations.clear();
    buildingScene = nullptr;
    // Tear down until nothing is left: hooks may make new objects while others go.
    for (;;) {
        // The search starts afresh each round, because a tear-down may add scenes and invalidate
        // iterators.
        Scene* scene = nullptr;
        for (const auto& candidate : scenes) {
            if (!candidate->roots.empty()) {
                scene = candidate.get();
                break;
            }
        }
        if (scene == nullptr && persistent != nullptr && !persistent->roots.empty()) {
            scene = persistent.get();
        }
        if (scene == nullptr) {
            break;
        }
        TearDownScene(scene);
    }
    // The slot table is not cleared with the rest: restarting its generations could let an old id
    // match a new object.
    scenes.clear();
    persistent.reset();
    active = nullptr;
    untitled = nullptr;
    // Cleared a second time, as hooks may have asked for loads during the tear-down.
    operations.clear();
    pendingStarts.clear();
    destroyObjects.clear();
    destroyComponents.clear();
}

} // namespace engine

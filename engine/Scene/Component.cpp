// SPDX-License-Identifier: MIT
#include "engine/Scene/Component.h"

#include "engine/Core/Assert.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/World.h"

namespace engine {

// The owner arrives through a one-use slot in World rather than a parameter, so subclass
// constructors need not pass it on.
Component::Component() : owner(World::Get().constructingOwner)
{
    // Components are made by GameObject::AddComponent (or with the object, for its Transform).
    ENGINE_ASSERT(owner != nullptr);
    World::Get().constructingOwner = nullptr;
    World::Get().componentsBySerial.emplace(creationSerial(), this);
}

Component::~Component()
{
    World& world = World::Get();
    world.Delist(this);
    world.componentsBySerial.erase(creationSerial());
}

Transform* Component::transform() const
{
    return owner->transform();
}

void Component::enabled(bool value)
{
    if (enabledFlag == value) {
        return;
    }
    enabledFlag = value;
    Sync();
}

void Component::Sync()
{
    if (owner == nullptr || owner->holdHooks) {
        return;
    }
    // The flag is set before the hook, so a nested Sync from inside Awake cannot run it twice. The
    // enabled flag plays no part here.
    if (owner->hierarchyActive && !tearingDown && !awoken) {
        awoken = true;
        Awake();
    }
    // Worked out after Awake, which may have changed the inputs: if Awake calls enabled(false),
    // wanted is false and OnEnable is skipped.
    bool wanted = owner->hierarchyActive && enabledFlag && !tearingDown && awoken;
    if (wanted && !live) {
        // Set before OnEnable, so disabling the component from inside that hook reaches the
        // OnDisable branch.
        live = true;
        World& world = World::Get();
        world.Enlist(this);
        if (!started) {
            world.QueueStart(this);
        }
        OnEnable();
    } else if (!wanted && live) {
        live = false;
        World::Get().Delist(this);
        OnDisable();
    }
}

} // namespace engine

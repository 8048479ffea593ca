// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/Object.h"

#include <cstdint>

namespace engine {

class Component;

// What Kill and Complete are aimed at: a component (its own tweens) or a game object (the tweens of
// every component on it). Built from a pointer or a handle; only the identity is kept, never the
// pointer, so naming a target that is already gone is harmless.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(const Object* object) : key(object != nullptr ? object->objectId() : 0) {}
    template <typename T> TweenTarget(const Handle<T>& handle) : key(handle.id()) {}

    std::uint64_t id() const { return key; }

private:
    std::uint64_t key = 0;
};

// The identities a tween on one component answers to: the component's and its object's. Taken when
// the tween starts, so a tween whose target is gone can still be killed by name.
class TweenOwner {
public:
    TweenOwner() = default;
    explicit TweenOwner(const Component* component);

    bool Matches(TweenTarget target) const
    {
        return target.id() != 0 && (target.id() == componentId || target.id() == objectId);
    }

private:
    std::uint64_t componentId = 0;
    std::uint64_t objectId = 0;
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Net/NetworkBehaviour.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Object.h"

namespace Orvalis {

// Base of a networked object that exists once per session (T is the subclass itself). Unlike
// Singleton<T> it never creates an object: the networking layer spawns it.
template <typename T> class NetworkSingleton : public engine::NetworkBehaviour {
public:
    // The kept object while it lives, else the first active T in the loaded scenes (then kept), else
    // null.
    static T* instance()
    {
        if (T* live = cached.get()) {
            return live;
        }
        T* found = engine::Object::FindFirstObjectOfType<T>();
        cached = found;
        return found;
    }

protected:
    NetworkSingleton() = default;

private:
    inline static engine::Handle<T> cached;
};

} // namespace Orvalis

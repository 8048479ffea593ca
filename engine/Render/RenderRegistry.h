// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Handle.h"

#include <algorithm>
#include <vector>

namespace engine {

// The live components of one kind that the renderer draws (cameras, mesh renderers, lights, emitters),
// in the order they became live. A component adds itself in OnEnable and removes itself in OnDisable,
// so the renderer never walks the whole scene; entries are handles, so a missed removal reads as empty.
template <typename T> class RenderRegistry {
public:
    static void Add(T* component) { Entries().push_back(Handle<T>(component)); }
    static void Remove(T* component)
    {
        const Handle<T> handle(component);
        std::erase(Entries(), handle);
    }
    static std::vector<T*> Live()
    {
        std::vector<T*> live;
        auto& entries = Entries();
        std::erase_if(entries, [](const Handle<T>& entry) { return !entry; });
        live.reserve(entries.size());
        for (const Handle<T>& entry : entries) {
            live.push_back(entry.get());
        }
        return live;
    }

private:
    static std::vector<Handle<T>>& Entries()
    {
        static std::vector<Handle<T>> entries;
        return entries;
    }
};

} // namespace engine

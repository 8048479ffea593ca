// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Navigation/NavMeshData.h"

#include <cstdint>
#include <optional>

namespace engine {

// The built meshes agents can walk on. A surface adds its mesh when it is built and enabled and removes
// it when it is rebuilt, disabled or destroyed; the meshes stay owned by their surfaces. Every change
// bumps `version`, which tells agents to bind again.
class NavMesh {
public:
    struct Hit {
        const NavMeshData* mesh = nullptr;
        NavMeshLocation location;
    };

    static void Add(const NavMeshData* mesh);
    static void Remove(const NavMeshData* mesh);
    static bool Contains(const NavMeshData* mesh);
    static std::uint64_t version();

    // The nearest mesh point within halfExtents of position, over every registered mesh.
    static std::optional<Hit> FindNearest(Vector3 position, Vector3 halfExtents);
};

} // namespace engine

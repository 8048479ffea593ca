// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Navigation/NavMeshBuildSettings.h"
#include "engine/Navigation/NavMeshGeometry.h"

#include <memory>

namespace engine {

class NavMeshData;

// Voxelises triangles with Recast and turns the walkable surface into a one-tile Detour mesh.
class NavMeshBuilder {
public:
    // Fails (with the reason) on empty geometry, a grid too large to build, or a surface with no
    // walkable polygon at all.
    static Result<std::unique_ptr<NavMeshData>> Build(const NavMeshGeometry& geometry,
                                                      const NavMeshBuildSettings& settings);
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <cstdint>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A point on the mesh and the polygon holding it. Polygon ids are only meaningful for the mesh that
// gave them.
struct NavMeshLocation {
    std::uint32_t polygon = 0;
    Vector3 point{0.0f};
};

// The corners of a walk from a start to an end, both included. `partial` when the end could not be
// reached and the path ends at the reachable point nearest to it.
struct NavMeshPath {
    std::vector<Vector3> corners;
    bool partial = false;
};

// A built Detour mesh and the query object over it. Owned by the surface that built it.
class NavMeshData {
public:
    // Takes ownership of a Detour mesh that is already initialised.
    explicit NavMeshData(dtNavMesh* mesh);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    bool valid() const { return query != nullptr; }

    // The mesh point nearest to `position` within `halfExtents` on each axis, or nothing.
    std::optional<NavMeshLocation> FindNearest(Vector3 position, Vector3 halfExtents) const;
    std::optional<NavMeshPath> FindPath(const NavMeshLocation& start, const NavMeshLocation& end) const;
    // Slides from `start` towards `target` along the surface, stopping at walls; the result lies on
    // the mesh, with its height taken from the polygon it ends on.
    NavMeshLocation MoveAlongSurface(const NavMeshLocation& start, Vector3 target) const;
    int polygonCount() const;

private:
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter* filter = nullptr;
};

} // namespace engine

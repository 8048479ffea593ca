// SPDX-License-Identifier: MIT
#include "engine/Navigation/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

namespace engine {
namespace {

// Enough search nodes and path polygons for a house of rooms; a longer walk ends as a partial path.
constexpr int MaxSearchNodes = 4096;
// Also the size of the corner buffer in FindPath.
constexpr int MaxPathPolygons = 512;
constexpr int MaxVisited = 16;

} // namespace

// When the query cannot be created or initialised it stays null and valid() reads false. The mesh
// is owned all the same, and the destructor frees it.
NavMeshData::NavMeshData(dtNavMesh* builtMesh) : mesh(builtMesh)
{
    dtNavMeshQuery* created = dtAllocNavMeshQuery();
    if (created != nullptr && dtStatusSucceed(created->init(mesh, MaxSearchNodes))) {
        query = created;
    } else {
        dtFreeNavMeshQuery(created);
    }
    // A default filter accepts polygons with at least one flag set, which is why the builder flags
    // the walkable ones.
    filter = new dtQueryFilter();
}

NavMeshData::~NavMeshData()
{
    // The query keeps a pointer to the mesh, so it is freed first.
    delete filter;
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

std::optional<NavMeshLocation> NavMeshData::FindNearest(Vector3 position, Vector3 halfExtents) const
{
    if (query == nullptr) {
        return std::nullopt;
    }
    dtPolyRef polygon = 0;
    Vector3 nearest = position;
    // Detour reports success even when the box holds no polygon and then leaves the id at 0, so
    // both are checked. The extents are halves: 2 on an axis searches 2 units to each side of
    // position.
    if (dtStatusFailed(query->findNearestPoly(&position.x, &halfExtents.x, filter, &polygon, &nearest.x)) ||
        polygon == 0) {
        return std::nullopt;
    }
    return NavMeshLocation{polygon, nearest};
}

// Works in two steps: findPath gives the chain of polygons to cross, then findStraightPath pulls a
// line taut through that chain. Both locations must come from this mesh. An L-shaped walk
// typically yields three corners: start, inner bend and goal.
std::optional<NavMeshPath> NavMeshData::FindPath(const NavMeshLocation& start,
                                                 const NavMeshLocation& end) const
{
    if (query == nullptr || start.polygon == 0 || end.polygon == 0) {
        return std::nullopt;
    }
    std::array<dtPolyRef, MaxPathPolygons> polygons{};
    int polygonCount = 0;
    dtStatus status = query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, filter,
                                      polygons.data(), &polygonCount, MaxPathPolygons);
    if (dtStatusFailed(status) || polygonCount == 0) {
        return std::nullopt;
    }
    NavMeshPath path;
    // Detour reports a path cut short by the node pool as partial too, and one that ends on another
    // polygon than the goal's: either way the walk cannot reach the end point itself.
    path.partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons[polygonCount - 1] != end.polygon;

    // A partial chain does not contain the end polygon, so the goal moves to the point of the last
    // reached polygon closest to the requested end. The straight path then ends inside the chain.
    Vector3 goal = end.point;
    if (path.partial) {
        bool inside = false;
        query->closestPointOnPoly(polygons[polygonCount - 1], &end.point.x, &goal.x, &inside);
    }
    std::array<Vector3, MaxPathPolygons> corners{};
    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(&start.point.x, &goal.x, polygons.data(), polygonCount,
                                               &corners[0].x, nullptr, nullptr, &cornerCount,
                                               MaxPathPolygons)) ||
        cornerCount == 0) {
        return std::nullopt;
    }
    // Copies just the filled part of the fixed buffer.
    path.corners.assign(corners.begin(), corners.begin() + cornerCount);
    return path;
}

// Returns start unchanged when the move cannot be made, so the caller still holds a usable
// location.
NavMeshLocation NavMeshData::MoveAlongSurface(const NavMeshLocation& start, Vector3 target) const
{
    if (query == nullptr || start.polygon == 0) {
        return start;
    }
    std::array<dtPolyRef, MaxVisited> visited{};
    int visitedCount = 0;
    Vector3 result = start.point;
    if (dtStatusFailed(query->moveAlongSurface(start.polygon, &start.point.x, &target.x, filter, &result.x,
                                               visited.data(), &visitedCount, MaxVisited)) ||
        visitedCount == 0) {
        return start;
    }
    NavMeshLocation moved{visited[visitedCount - 1], result};
    // moveAlongSurface does not fit its result to the detailed surface height, so the height is
    // looked up separately. If the lookup fails, the point keeps the height the move gave it.
    float height = result.y;
    if (dtStatusSucceed(query->getPolyHeight(moved.polygon, &result.x, &height))) {
        moved.point.y = height;
    }
    return moved;
}

int NavMeshData::polygonCount() const
{
    // Going through a const pointer selects the public getTile overload; the non-const one is
    // private to dtNavMesh. The builder makes one-tile meshes, so tile 0 holds all the polygons.
    const dtNavMesh* constMesh = mesh;
    const dtMeshTile* tile = constMesh != nullptr ? constMesh->getTile(0) : nullptr;
    return tile != nullptr && tile->header != nullptr ? tile->header->polyCount : 0;
}

} // namespace engine

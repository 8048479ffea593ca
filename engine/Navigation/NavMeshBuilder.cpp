// SPDX-License-Identifier: MIT
#include "engine/Navigation/NavMeshBuilder.h"

#include "engine/Navigation/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace engine {
namespace {

// Detour stores tile vertices as 16-bit voxel coordinates; a grid past this cannot be one tile.
constexpr int MaxGridCells = 4096;
// Equals Detour's own limit, DT_VERTS_PER_POLYGON; dtCreateNavMeshData refuses polygons with more
// vertices than that.
constexpr int VerticesPerPolygon = 6;
constexpr unsigned short WalkableFlag = 1;

// Owns one Recast intermediate and frees it with Recast's own function on every exit path.
template <typename T, void (*Free)(T*)> struct RecastPtr {
    T* value;
    explicit RecastPtr(T* allocated) : value(allocated) {}
    // Also runs when the allocation returned null, which Recast's free functions accept.
    ~RecastPtr() { Free(value); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    T& operator*() const { return *value; }
    explicit operator bool() const { return value != nullptr; }
};

using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

using BuildResult = Result<std::unique_ptr<NavMeshData>>;

// Gives every failing build step the same wording: Fail("contours") reads "NavMeshBuilder:
// contours failed".
BuildResult Fail(const char* step)
{
    return BuildResult::Fail(fmt::format("NavMeshBuilder: {} failed", step));
}

} // namespace

// Runs triangles through heightfield, compact heightfield, regions, contours, polygons and detail
// mesh, then packs the last two into a Detour tile. Each stage reads the output of an earlier one,
// so the order is fixed. The tile holds copies, which lets the Recast intermediates be freed on
// return.
BuildResult NavMeshBuilder::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings)
{
    if (geometry.empty()) {
        return BuildResult::Fail("NavMeshBuilder: no geometry to build from");
    }
    // Written as !(x > 0) so that NaN is rejected along with zero and negative values; the
    // divisions below need positive cell sizes.
    if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f) || !(settings.agentHeight > 0.0f)) {
        return BuildResult::Fail("NavMeshBuilder: cell size, cell height and agent height must be positive");
    }

    // Recast reads a flat float array, so this relies on Vector3 being exactly x, y, z with no
    // padding. Taking element 0 needs at least one vertex, which a non-empty index list made by
    // Append guarantees.
    const float* vertices = &geometry.vertices[0].x;
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    const int* triangles = geometry.indices.data();
    const int triangleCount = static_cast<int>(geometry.indices.size() / 3);

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    // Recast wants these limits in cells. Height and radius round up and climb rounds down, so
    // rounding never lets the agent through a tighter gap or up a higher step. With the default
    // settings: 2.0 / 0.02 gives 100 cells of height, 0.4 / 0.02 gives 20 of climb, and 0.5 /
    // 0.1666667 gives 3 of radius.
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / config.ch)));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Dividing by the area of one cell turns world square units into a cell count: 2.0 at the
    // default cell size is about 72 cells.
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = VerticesPerPolygon;
    // The sampling distance is in world units. Cells smaller than 0.15 give 0, which turns off
    // height sampling inside polygons; the default cell size gives about 1.0.
    config.detailSampleDist = config.cs * 6.0f < 0.9f ? 0.0f : config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    // Room above the highest surface so an agent standing on it still fits in the grid.
    config.bmax[1] += settings.agentHeight;
    // Width counts cells along x and height counts cells along z; the vertical axis is not part of
    // this check. At the default cell size the 4096 limit allows about 682 units per side.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    if (config.width <= 0 || config.height <= 0 || config.width > MaxGridCells ||
        config.height > MaxGridCells) {
        return BuildResult::Fail(fmt::format("NavMeshBuilder: grid of {}x{} cells is outside 1..{}",
                                             config.width, config.height, MaxGridCells));
    }

    // False switches off Recast's logging and timers; failures are reported through the returned
    // result instead.
    rcContext context(false);

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        return Fail("heightfield");
    }
    // Zero is RC_NULL_AREA, so a triangle stays unwalkable unless the next call marks it. That
    // call compares the triangle's normal with the slope limit, so a triangle wound to face
    // downwards is not marked.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles,
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount, *solid,
                              config.walkableClimb)) {
        return Fail("rasterisation");
    }
    // This filter makes low obstacles within climbing height walkable again, so it has to come
    // before the ledge filter, whose verdicts it could otherwise undo. The last filter removes
    // floor without enough headroom for the agent.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        return Fail("compact heightfield");
    }
    // Erosion pulls the walkable area back from walls and edges by the agent's radius, so the
    // agent can be treated as a point later on. It must precede the distance field, which the
    // region partition then reads.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return Fail("region partition");
    }

    ContourSet contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return Fail("contours");
    }
    PolyMesh polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        return Fail("polygon mesh");
    }
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return Fail("detail mesh");
    }
    // Recast counts an empty polygon mesh as success, so it is caught here to give a clearer
    // reason than a failed Detour step would.
    if ((*polygons).npolys == 0) {
        return BuildResult::Fail("NavMeshBuilder: the geometry has no walkable surface");
    }
    // The default query filter only walks polygons with a flag set.
    for (int i = 0; i < (*polygons).npolys; ++i) {
        (*polygons).flags[i] = (*polygons).areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = (*polygons).verts;
    params.vertCount = (*polygons).nverts;
    params.polys = (*polygons).polys;
    params.polyAreas = (*polygons).areas;
    params.polyFlags = (*polygons).flags;
    params.polyCount = (*polygons).npolys;
    params.nvp = (*polygons).nvp;
    params.detailMeshes = (*detail).meshes;
    params.detailVerts = (*detail).verts;
    params.detailVertsCount = (*detail).nverts;
    params.detailTris = (*detail).tris;
    params.detailTriCount = (*detail).ntris;
    // Detour takes these three in world units, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, (*polygons).bmin);
    rcVcopy(params.bmax, (*polygons).bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The bounding volume tree lets Detour find the polygons near a point without testing each one
    // in the tile.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        return Fail("Detour tile data");
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    if (mesh == nullptr) {
        dtFree(data);
        return Fail("Detour mesh allocation");
    }
    // With DT_TILE_FREE_DATA the mesh owns the tile data once init succeeds. After a failure the
    // data still belongs to this function, so both are freed separately.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return Fail("Detour mesh initialisation");
    }
    // NavMeshData owns the mesh from here on, so the early return below frees it through the
    // unique_ptr.
    auto built = std::make_unique<NavMeshData>(mesh);
    if (!built->valid()) {
        return Fail("Detour query initialisation");
    }
    return BuildResult::Ok(std::move(built));
}

} // namespace engine

// SPDX-License-Identifier: MIT
#include "engine/Navigation/NavMeshBuilder.h"

#include "engine/Navigation/NavMeshData.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Builds navigation meshes straight from geometry, with no scene objects, and queries the result.
// A test collects boxes or triangles in a NavMeshGeometry, passes them to NavMeshBuilder::Build
// and checks ok() before taking the NavMeshData out. Points are first snapped to the mesh with
// FindNearest, and the locations it returns are what FindPath and MoveAlongSurface start from.
const Matrix4 Identity(1.0f);
// How far FindNearest may look from a point along each axis, with more room in height than
// sideways.
const Vector3 Search(1.0f, 2.0f, 1.0f);

// A 20 x 20 floor with its top at y = 0 and a wall across the middle from z = -6 to z = 6.
NavMeshGeometry FloorWithWall()
{
    NavMeshGeometry geometry;
    geometry.AppendBox(Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f), Identity);
    geometry.AppendBox(Vector3(0.0f, 1.0f, 0.0f), Vector3(1.0f, 2.0f, 12.0f), Identity);
    return geometry;
}

float Length(const NavMeshPath& path)
{
    float length = 0.0f;
    // Starts at 1 so each step has a corner before it; a path with no corners or just one has
    // length 0.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        length += glm::distance(path.corners[i - 1], path.corners[i]);
    }
    return length;
}

TEST(NavMeshBuilder, PathGoesAroundAWall)
{
    auto built = NavMeshBuilder::Build(FloorWithWall(), {});
    ASSERT_TRUE(built.ok()) << built.error();
    const NavMeshData& mesh = *built.value();

    auto start = mesh.FindNearest(Vector3(-5.0f, 0.0f, 0.0f), Search);
    auto end = mesh.FindNearest(Vector3(5.0f, 0.0f, 0.0f), Search);
    ASSERT_TRUE(start && end);
    EXPECT_NEAR(start->point.y, 0.0f, 0.2f);
    auto path = mesh.FindPath(*start, *end);
    ASSERT_TRUE(path);
    EXPECT_FALSE(path->partial);
    ASSERT_GE(path->corners.size(), 3u) << "a straight line would cross the wall";
    // Passing the wall's end at z = 6 takes two legs of sqrt(25 + 36), about 15.6 in all. Half a
    // unit is allowed off that, and the straight line of 10 still fails clearly.
    EXPECT_GT(Length(*path), 2.0f * std::sqrt(25.0f + 36.0f) - 0.5f);
    // Compared with the snapped end, since the requested point may lie slightly off the mesh.
    EXPECT_NEAR(glm::distance(path->corners.back(), end->point), 0.0f, 1e-3f);
    // Nothing walkable under the wall itself (its top is an island too small to keep).
    EXPECT_FALSE(mesh.FindNearest(Vector3(0.0f, 0.0f, 0.0f), Vector3(0.3f, 0.5f, 0.3f)));
}

TEST(NavMeshBuilder, UnreachableEndGivesAPartialPathToTheNearestPoint)
{
    NavMeshGeometry geometry;
    geometry.AppendBox(Vector3(-5.0f, -0.5f, 0.0f), Vector3(8.0f, 1.0f, 8.0f), Identity);
    geometry.AppendBox(Vector3(6.0f, -0.5f, 0.0f), Vector3(8.0f, 1.0f, 8.0f), Identity); // 3 units apart
    auto built = NavMeshBuilder::Build(geometry, {});
    ASSERT_TRUE(built.ok()) << built.error();
    auto start = built.value()->FindNearest(Vector3(-5.0f, 0.0f, 0.0f), Search);
    auto end = built.value()->FindNearest(Vector3(6.0f, 0.0f, 0.0f), Search);
    ASSERT_TRUE(start && end);
    auto path = built.value()->FindPath(*start, *end);
    // An end that cannot be reached still yields a path; the partial flag tells it from a complete
    // one.
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->partial);
    EXPECT_NEAR(path->corners.back().x, -1.5f, 0.3f) << "ends at the near edge of the start island";
}

TEST(NavMeshBuilder, MoveAlongSurfaceStopsAtWalls)
{
    auto built = NavMeshBuilder::Build(FloorWithWall(), {});
    ASSERT_TRUE(built.ok());
    auto start = built.value()->FindNearest(Vector3(-3.0f, 0.0f, 0.0f), Search);
    ASSERT_TRUE(start);
    NavMeshLocation moved = built.value()->MoveAlongSurface(*start, Vector3(3.0f, 0.0f, 0.0f));
    // The target is on the far side of the wall, whose near face is at x = -0.5, so the move has
    // to end before that.
    EXPECT_LT(moved.point.x, -0.5f);
    EXPECT_NE(moved.polygon, 0u);
}

TEST(NavMeshBuilder, RefusesWhatCannotBeBuilt)
{
    EXPECT_FALSE(NavMeshBuilder::Build({}, {}).ok());

    NavMeshGeometry wallOnly; // vertical faces only: nothing to stand on
    wallOnly.Append({Vector3(0, 0, 0), Vector3(0, 3, 0), Vector3(0, 3, 3)}, {0, 1, 2}, Identity);
    EXPECT_FALSE(NavMeshBuilder::Build(wallOnly, {}).ok());

    NavMeshBuildSettings broken;
    // The geometry is the one that builds elsewhere, so the cell size alone causes the refusal.
    broken.cellSize = 0.0f;
    EXPECT_FALSE(NavMeshBuilder::Build(FloorWithWall(), broken).ok());

    NavMeshGeometry huge;
    // An ordinary flat box, refused for its extent.
    huge.AppendBox(Vector3(0.0f), Vector3(5000.0f, 1.0f, 5000.0f), Identity);
    EXPECT_FALSE(NavMeshBuilder::Build(huge, {}).ok());
}

TEST(NavMeshGeometry, SkipsTrianglesWithIndicesOutOfRange)
{
    NavMeshGeometry geometry;
    // Three vertices, three triangles: (0, 2, 1) is valid, (0, 1, 3) goes one past the last vertex
    // and (-1, 0, 1) is negative. One triangle remains, hence 3 indices.
    geometry.Append({Vector3(0), Vector3(1, 0, 0), Vector3(0, 0, 1)}, {0, 2, 1, 0, 1, 3, -1, 0, 1}, Identity);
    EXPECT_EQ(geometry.indices.size(), 3u);
}

} // namespace
} // namespace engine

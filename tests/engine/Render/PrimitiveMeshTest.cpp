// SPDX-License-Identifier: MIT
#include "engine/Render/PrimitiveMesh.h"

#include "engine/Render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::test {
namespace {

// Checks the built-in shapes and meshes assembled in code, using only their vertex and index data.
// One parameterised test runs over a table of shapes, each row giving the expected name and
// bounds, and applies the same geometric rules to all of them. Separate tests cover sizes that
// need limiting and the handling of bad indices. A new shape is covered by adding a row, as long
// as it is centred on the origin.
struct Expected {
    PrimitiveType type;
    const char* name;
    Vector3 size; // of the bounds
};

class PrimitiveMeshShapes : public ::testing::TestWithParam<Expected> {};

// Every primitive is convex around the origin, so each triangle must face away from it and every
// normal must point outwards: a flipped winding or normal would be culled or lit from the inside.
TEST_P(PrimitiveMeshShapes, ClosedOutwardAndSized)
{
    const Expected expected = GetParam();
    auto mesh = PrimitiveMesh::Get(expected.type);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->name(), expected.name);
    // Fatal, since the triangle loop below would have nothing to check.
    ASSERT_FALSE(mesh->indices().empty());
    EXPECT_EQ(mesh->indices().size() % 3, 0u);
    const Vector3 extent = mesh->boundsMax() - mesh->boundsMin();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(extent[axis], expected.size[axis], 1e-4f) << "axis " << axis;
    }
    // The bounds are centred when the maximum is the exact opposite of the minimum, so their sum
    // is zero.
    EXPECT_NEAR(glm::length(mesh->boundsMax() + mesh->boundsMin()), 0.0f, 1e-4f) << "centred";

    const auto& vertices = mesh->vertices();
    for (const Vertex& vertex : vertices) {
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        // Slightly below zero is allowed for rounding and for the plane, whose normals are at
        // right angles to its positions and give 0.
        EXPECT_GE(glm::dot(vertex.normal, vertex.position), -1e-4f) << "normal points inwards";
        EXPECT_GE(vertex.uv.x, 0.0f);
        EXPECT_LE(vertex.uv.x, 1.0f);
    }
    int facingAway = 0;
    const auto& indices = mesh->indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]].position;
        const Vector3 b = vertices[indices[i + 1]].position;
        const Vector3 c = vertices[indices[i + 2]].position;
        const Vector3 face = glm::cross(b - a, c - a);
        // A triangle without area has no direction, so its winding cannot be judged.
        if (glm::length(face) < 1e-8f) {
            continue; // collapsed at a pole or apex
        }
        const Vector3 centroid = (a + b + c) / 3.0f;
        // The origin lies in the plane itself, so its centroids say nothing about which side is
        // outside; straight up is used instead.
        EXPECT_GT(glm::dot(face, expected.type == PrimitiveType::Plane ? Vector3(0, 1, 0) : centroid), 0.0f)
            << "triangle " << i / 3 << " is wound inwards";
        ++facingAway;
    }
    // Guards against a mesh whose triangles were all skipped, which would otherwise pass
    // unchecked.
    EXPECT_GT(facingAway, 0);
}

INSTANTIATE_TEST_SUITE_P(All, PrimitiveMeshShapes,
                         ::testing::Values(Expected{PrimitiveType::Box, "Box", {1, 1, 1}},
                                           Expected{PrimitiveType::Sphere, "Sphere", {1, 1, 1}},
                                           Expected{PrimitiveType::Capsule, "Capsule", {1, 2, 1}},
                                           Expected{PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}},
                                           Expected{PrimitiveType::Cone, "Cone", {1, 1, 1}},
                                           Expected{PrimitiveType::Plane, "Plane", {1, 0, 1}},
                                           Expected{PrimitiveType::RoundedBox, "RoundedBox", {1, 1, 1}}),
                         [](const auto& item) { return std::string(item.param.name); });

TEST(PrimitiveMesh, SizesAreHonoured)
{
    // Sizes are full lengths, so the bounds reach half of each: 2, 3, 4 gives 1, 1.5, 2.
    auto box = PrimitiveMesh::Box({2, 3, 4});
    EXPECT_EQ(box->boundsMax(), Vector3(1.0f, 1.5f, 2.0f));
    auto capsule = PrimitiveMesh::Capsule(0.5f, 0.4f); // shorter than its caps: a sphere
    EXPECT_NEAR(capsule->boundsMax().y, 0.5f, 1e-5f);
    // The half sizes are 1, 0.5 and 0.5, so a radius of 5 becomes 0.5 and the outer size stays as
    // asked.
    auto rounded = PrimitiveMesh::RoundedBox({2, 1, 1}, 5.0f); // radius capped at the smallest half size
    EXPECT_NEAR(rounded->boundsMax().x, 1.0f, 1e-5f);
    EXPECT_NEAR(rounded->boundsMax().y, 0.5f, 1e-5f);
}

TEST(Mesh, BuiltInCode)
{
    std::vector<Vertex> vertices{{{0, 0, 0}, {}, {0, 0}}, {{1, 0, 0}, {}, {1, 0}}, {{0, 0, -1}, {}, {0, 1}}};
    // Each index list becomes a submesh. Only 3 vertices exist, so index 7 is out of range; its
    // submesh stays in place with no indices, which keeps later submesh numbers unchanged.
    auto mesh = Mesh::Create("triangle", vertices, {{0, 1, 2}, {0, 1, 7}});
    ASSERT_EQ(mesh->submeshes().size(), 2u);
    EXPECT_EQ(mesh->submeshes()[0].count, 3u);
    EXPECT_EQ(mesh->submeshes()[1].count, 0u) << "a triangle naming a missing vertex is dropped";
    // The vertices came with empty normals. The edges (1, 0, 0) and (0, 0, -1) have the cross
    // product (0, 1, 0), so the triangle faces up.
    mesh->RecalculateNormals();
    for (const Vertex& vertex : mesh->vertices()) {
        EXPECT_NEAR(glm::distance(vertex.normal, Vector3(0, 1, 0)), 0.0f, 1e-5f);
    }
}

} // namespace
} // namespace engine::test

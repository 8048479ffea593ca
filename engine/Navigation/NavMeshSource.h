// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

#include <vector>

namespace engine {

struct NavMeshGeometry;

// Marks its object as walkable geometry for the NavMeshSurface above it. The geometry is the triangles
// given to SetTriangles (in the object's local space), else the meshes of the object's mesh renderers,
// else its box colliders; renderers and colliders count whether or not they are enabled.
class NavMeshSource : public Component {
public:
    // Counter-clockwise seen from the side a triangle faces, three indices per triangle.
    void SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices);
    void ClearTriangles();
    bool hasTriangles() const { return !triangleIndices.empty(); }

    // Adds this object's geometry, in world space, to geometry.
    void AppendTo(NavMeshGeometry& geometry) const;

private:
    std::vector<Vector3> triangleVertices;
    std::vector<int> triangleIndices;
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <vector>

namespace engine {

// World-space triangles handed to the navigation mesh build. Triangles wind counter-clockwise seen from
// the side they face (the usual front-face order), so an upward-facing floor can be walked on.
struct NavMeshGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> indices; // three per triangle

    // Appends triangles given in an object's local space, placed by its local-to-world matrix.
    void Append(const std::vector<Vector3>& localVertices, const std::vector<int>& localIndices,
                const Matrix4& localToWorld);
    // Appends the twelve triangles of a box centred on `center` with edge lengths `size`, in local space.
    void AppendBox(Vector3 center, Vector3 size, const Matrix4& localToWorld);

    bool empty() const { return indices.empty(); }
};

} // namespace engine

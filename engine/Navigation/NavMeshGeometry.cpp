// SPDX-License-Identifier: MIT
#include "engine/Navigation/NavMeshGeometry.h"

#include <array>

namespace engine {

void NavMeshGeometry::Append(const std::vector<Vector3>& localVertices, const std::vector<int>& localIndices,
                             const Matrix4& localToWorld)
{
    int base = static_cast<int>(vertices.size());
    for (const Vector3& v : localVertices) {
        vertices.push_back(Vector3(localToWorld * Vector4(v, 1.0f)));
    }
    int count = static_cast<int>(localVertices.size());
    for (size_t i = 0; i + 2 < localIndices.size(); i += 3) {
        // A bad index would read outside the vertex list in the build; such a triangle is left out.
        if (localIndices[i] < 0 || localIndices[i] >= count || localIndices[i + 1] < 0 ||
            localIndices[i + 1] >= count || localIndices[i + 2] < 0 || localIndices[i + 2] >= count) {
            continue;
        }
        indices.push_back(base + localIndices[i]);
        indices.push_back(base + localIndices[i + 1]);
        indices.push_back(base + localIndices[i + 2]);
    }
}

void NavMeshGeometry::AppendBox(Vector3 center, Vector3 size, const Matrix4& localToWorld)
{
    Vector3 h = size * 0.5f;
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i) {
        corners.push_back(center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    }
    // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2. Each face is two triangles wound
    // counter-clockwise seen from outside.
    static constexpr std::array<int, 36> faces = {
        2, 6, 7, 2, 7, 3, // +y
        0, 1, 5, 0, 5, 4, // -y
        1, 3, 7, 1, 7, 5, // +x
        0, 4, 6, 0, 6, 2, // -x
        4, 5, 7, 4, 7, 6, // +z
        0, 2, 3, 0, 3, 1, // -z
    };
    Append(corners, std::vector<int>(faces.begin(), faces.end()), localToWorld);
}

} // namespace engine

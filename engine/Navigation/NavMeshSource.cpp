// SPDX-License-Identifier: MIT
#include "engine/Navigation/NavMeshSource.h"

#include "engine/Navigation/NavMeshGeometry.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace engine {

void NavMeshSource::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices)
{
    triangleVertices = std::move(vertices);
    triangleIndices = std::move(indices);
}

void NavMeshSource::ClearTriangles()
{
    triangleVertices.clear();
    triangleIndices.clear();
}

void NavMeshSource::AppendTo(NavMeshGeometry& geometry) const
{
    Matrix4 localToWorld = transform()->localToWorldMatrix();
    if (hasTriangles()) {
        geometry.Append(triangleVertices, triangleIndices, localToWorld);
        return;
    }
    for (BoxCollider* box : gameObject()->GetComponents<BoxCollider>()) {
        geometry.AppendBox(box->center(), box->size(), localToWorld);
    }
}

} // namespace engine

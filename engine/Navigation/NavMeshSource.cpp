// SPDX-License-Identifier: MIT
#include "engine/Navigation/NavMeshSource.h"

#include "engine/Navigation/NavMeshGeometry.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace engine {

// Supplies one object's triangles to a navigation mesh build, taking the first kind of geometry it
// finds. Triangles set by hand win over render meshes, and box colliders are the last resort, so
// the kinds are not mixed. The object's local-to-world matrix places whichever kind is used.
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
    // What the player sees is what the agent walks on, drawn or not.
    bool drawn = false;
    for (MeshRenderer* renderer : gameObject()->GetComponents<MeshRenderer>()) {
        // A renderer without a mesh adds nothing and leaves drawn false, so an object with only
        // such renderers still falls back to its boxes.
        if (const Mesh* mesh = renderer->mesh().get()) {
            std::vector<Vector3> positions;
            positions.reserve(mesh->vertices().size());
            for (const Vertex& vertex : mesh->vertices()) {
                positions.push_back(vertex.position);
            }
            // Append shifts indices past the vertices already collected, so several renderers can
            // share one geometry.
            geometry.Append(positions, std::vector<int>(mesh->indices().begin(), mesh->indices().end()),
                            localToWorld);
            drawn = true;
        }
    }
    if (drawn) {
        return;
    }
    for (BoxCollider* box : gameObject()->GetComponents<BoxCollider>()) {
        geometry.AppendBox(box->center(), box->size(), localToWorld);
    }
}

} // namespace engine

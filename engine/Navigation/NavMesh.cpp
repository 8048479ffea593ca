// SPDX-License-Identifier: MIT
#include "engine/Navigation/NavMesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Keeps the list of registered meshes and a counter that rises with each real change to it. Adding
// null or a duplicate, or removing an unlisted mesh, leaves the counter alone. Pointers are not
// owned, and FindNearest dereferences them, so a mesh must be removed before it is destroyed.
struct Registry {
    std::vector<const NavMeshData*> meshes;
    std::uint64_t version = 0;
};

Registry& Meshes()
{
    static Registry registry;
    return registry;
}

} // namespace

void NavMesh::Add(const NavMeshData* mesh)
{
    if (mesh != nullptr && !Contains(mesh)) {
        Meshes().meshes.push_back(mesh);
        ++Meshes().version;
    }
}

void NavMesh::Remove(const NavMeshData* mesh)
{
    if (std::erase(Meshes().meshes, mesh) > 0) {
        ++Meshes().version;
    }
}

bool NavMesh::Contains(const NavMeshData* mesh)
{
    const auto& meshes = Meshes().meshes;
    return std::find(meshes.begin(), meshes.end(), mesh) != meshes.end();
}

std::uint64_t NavMesh::version()
{
    return Meshes().version;
}

std::optional<NavMesh::Hit> NavMesh::FindNearest(Vector3 position, Vector3 halfExtents)
{
    std::optional<Hit> best;
    float bestDistance = 0.0f;
    for (const NavMeshData* mesh : Meshes().meshes) {
        if (auto location = mesh->FindNearest(position, halfExtents)) {
            float distance = glm::distance(location->point, position);
            // The first hit is taken whatever its distance; after that only a strictly nearer one
            // replaces it. Distances 0.5, 0.3, 0.3 pick the second mesh.
            if (!best || distance < bestDistance) {
                best = Hit{mesh, *location};
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace engine

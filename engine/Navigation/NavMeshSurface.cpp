// SPDX-License-Identifier: MIT
#include "engine/Navigation/NavMeshSurface.h"

#include "base/Log.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshBuilder.h"
#include "engine/Navigation/NavMeshData.h"
#include "engine/Navigation/NavMeshSource.h"
#include "engine/Scene/GameObject.h"

namespace engine {

// Gathers triangles from the enabled sources at or below its object, has them built into a mesh
// and registers that mesh with NavMesh while the surface is active. Every path that frees or
// replaces the mesh removes it from NavMesh first, so no freed mesh stays registered.
NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface()
{
    // OnDisable has normally taken the mesh out already; this covers a surface freed without it.
    NavMesh::Remove(mesh.get());
}

Status NavMeshSurface::Build()
{
    NavMeshGeometry geometry;
    for (NavMeshSource* source : gameObject()->GetComponentsInChildren<NavMeshSource>()) {
        if (source->enabled()) {
            source->AppendTo(geometry);
        }
    }
    auto built = NavMeshBuilder::Build(geometry, settings);
    if (!built.ok()) {
        Log::Warning("NavMeshSurface: build of \"{}\" failed: {}", gameObject()->name(), built.error());
        return Status::Fail(built.error());
    }
    // The assignment below frees the old mesh, so it is taken out of NavMesh beforehand.
    NavMesh::Remove(mesh.get());
    mesh = std::move(built).value();
    // A mesh built while the surface is inactive is just stored; OnEnable registers it later.
    if (isActiveAndEnabled()) {
        NavMesh::Add(mesh.get());
    }
    return Status::Ok();
}

void NavMeshSurface::RemoveData()
{
    NavMesh::Remove(mesh.get());
    mesh.reset();
}

void NavMeshSurface::OnEnable()
{
    NavMesh::Add(mesh.get());
}

void NavMeshSurface::OnDisable()
{
    NavMesh::Remove(mesh.get());
}

} // namespace engine

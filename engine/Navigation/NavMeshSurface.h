// SPDX-License-Identifier: MIT
#pragma once

#include "base/Result.h"
#include "engine/Navigation/NavMeshBuildSettings.h"
#include "engine/Scene/Component.h"

#include <memory>

namespace engine {

class NavMeshData;

// Builds, at run time, the navigation mesh over the NavMeshSource objects at and under its object, and
// offers it to agents while it is enabled. Owns the built mesh.
class NavMeshSurface : public Component {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    const NavMeshBuildSettings& buildSettings() const { return settings; }
    void buildSettings(const NavMeshBuildSettings& value) { settings = value; }

    // Reads the geometry of every enabled source on an active object under this one and replaces the
    // mesh. On failure the previous mesh stays in use and the reason is returned (and logged).
    Status Build();
    // Takes the mesh away from agents and frees it.
    void RemoveData();
    const NavMeshData* data() const { return mesh.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshBuildSettings settings;
    std::unique_ptr<NavMeshData> mesh;
};

} // namespace engine

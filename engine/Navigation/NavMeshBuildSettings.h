// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

// The walker the mesh is built for and the voxel grid it is built on. Lengths are world units.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;     // highest step that can be walked up or down
    float agentSlope = 45.0f;    // steepest walkable slope, degrees
    float cellSize = 0.1666667f; // a third of the radius keeps corners tight without a huge grid
    // Walkable heights come out about one cell above the true surface; a fine cell keeps agents
    // within a few centimetres of the floor at little cost (columns still merge into few spans).
    float cellHeight = 0.02f;
    float minRegionArea = 2.0f; // smaller islands (in world square units) are dropped
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Navigation/NavMeshData.h"
#include "engine/Scene/Component.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

// Walks its object over the navigation mesh to a destination: plans a path, steers along it at
// `speed`, turns the object's facing towards where it goes at `angularSpeed` and keeps it on the mesh.
// It binds to whichever built mesh lies under it when enabled, and again whenever a mesh is built,
// rebuilt or removed. Arrival: once it has moved along its path and is within `stoppingDistance` of
// the path's end (the nearest reachable point when the destination itself cannot be reached), it drops
// the path, so `hasPath` reads false with `remainingDistance` at most `stoppingDistance`.
class NavMeshAgent : public Component {
public:
    float speed() const { return maxSpeed; }
    void speed(float value) { maxSpeed = value; }
    float angularSpeed() const { return turnSpeed; } // degrees per second
    void angularSpeed(float value) { turnSpeed = value; }
    float acceleration() const { return accelerationRate; } // units per second squared
    void acceleration(float value) { accelerationRate = value; }
    float stoppingDistance() const { return stopDistance; }
    void stoppingDistance(float value) { stopDistance = value; }
    bool isStopped() const { return stopped; }
    // A stopped agent keeps its path but does not move along it.
    void isStopped(bool value) { stopped = value; }

    Vector3 destination() const { return target; }
    void destination(Vector3 value) { SetDestination(value); }
    // The path is planned at the agent's next update; until then pathPending is true. Fails (false,
    // nothing changed) when the agent is not live on a mesh or no mesh lies near the destination.
    bool SetDestination(Vector3 position);
    void ResetPath();
    // Puts the agent on the mesh point nearest to position, without a path. False when no mesh is near.
    bool Warp(Vector3 position);

    // Along the path from the agent to its end; infinity before any path was planned.
    float remainingDistance() const { return remaining; }
    bool pathPending() const { return pending; }
    bool hasPath() const { return pathHeld; }
    bool isOnNavMesh() const { return mesh != nullptr && isActiveAndEnabled(); }
    Vector3 velocity() const { return currentVelocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Bind(Vector3 position);
    void Unbind();
    void PlanPath();
    void Advance(float deltaTime);
    void TurnTowards(Vector3 direction, float deltaTime);
    float DistanceLeft() const;

    float maxSpeed = 3.5f;
    float turnSpeed = 120.0f;
    float accelerationRate = 8.0f;
    float stopDistance = 0.0f;
    bool stopped = false;

    // The mesh this agent walks on. Only read while `boundVersion` matches NavMesh::version(): any mesh
    // change makes the agent bind again before it looks at the mesh.
    const NavMeshData* mesh = nullptr;
    std::uint64_t boundVersion = 0;
    NavMeshLocation location;
    Vector3 written{0.0f}; // the position this agent last gave its transform

    Vector3 target{0.0f};
    bool pending = false;
    bool pathHeld = false;
    std::vector<Vector3> corners;
    std::size_t nextCorner = 0;
    float remaining = std::numeric_limits<float>::infinity();
    float currentSpeed = 0.0f;
    Vector3 currentVelocity{0.0f};
};

} // namespace engine

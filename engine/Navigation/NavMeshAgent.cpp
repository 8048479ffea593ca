// SPDX-License-Identifier: MIT
#include "engine/Navigation/NavMeshAgent.h"

#include "base/Log.h"
#include "engine/App/Time.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far from the mesh an agent may stand and still be placed on it.
const Vector3 BindExtents(1.0f, 2.0f, 1.0f);
// How far from the mesh a destination may lie and still be walked to (its nearest mesh point).
const Vector3 DestinationExtents(2.0f, 4.0f, 2.0f);
// Closer than this to a corner counts as being on it.
constexpr float CornerReached = 1e-4f;
// Closer than this to the end (beyond stoppingDistance) counts as arrived.
constexpr float ArriveTolerance = 1e-3f;
// A transform moved by more than this since the agent wrote it was moved by someone else.
constexpr float MovedElsewhere = 1e-4f;

} // namespace

bool NavMeshAgent::Bind(Vector3 position)
{
    boundVersion = NavMesh::version();
    auto hit = NavMesh::FindNearest(position, BindExtents);
    if (!hit) {
        mesh = nullptr;
        return false;
    }
    mesh = hit->mesh;
    location = hit->location;
    transform()->position(location.point);
    written = transform()->position();
    return true;
}

void NavMeshAgent::Unbind()
{
    mesh = nullptr;
    ResetPath();
}

void NavMeshAgent::OnEnable()
{
    Bind(transform()->position());
}

void NavMeshAgent::OnDisable()
{
    Unbind();
}

bool NavMeshAgent::SetDestination(Vector3 position)
{
    if (!isActiveAndEnabled()) {
        Log::Warning("NavMeshAgent: \"{}\" cannot take a destination while disabled", gameObject()->name());
        return false;
    }
    if (mesh == nullptr || boundVersion != NavMesh::version()) {
        Bind(transform()->position());
    }
    if (mesh == nullptr) {
        Log::Warning("NavMeshAgent: \"{}\" is not on a navigation mesh", gameObject()->name());
        return false;
    }
    if (!mesh->FindNearest(position, DestinationExtents)) {
        Log::Warning("NavMeshAgent: no navigation mesh near the destination of \"{}\"", gameObject()->name());
        return false;
    }
    target = position;
    pending = true;
    return true;
}

void NavMeshAgent::ResetPath()
{
    pending = false;
    pathHeld = false;
    corners.clear();
    nextCorner = 0;
    currentSpeed = 0.0f;
    currentVelocity = Vector3(0.0f);
}

bool NavMeshAgent::Warp(Vector3 position)
{
    ResetPath();
    return Bind(position);
}

void NavMeshAgent::Update()
{
    if (boundVersion != NavMesh::version()) {
        // A mesh was built, rebuilt or removed: the old polygons may be gone. Bind afresh and plan
        // again towards the same destination.
        bool wanted = pending || pathHeld;
        Bind(transform()->position());
        if (mesh == nullptr) {
            ResetPath();
            return;
        }
        pending = wanted;
    }
    if (mesh == nullptr) {
        return;
    }
    Vector3 position = transform()->position();
    if (glm::distance(position, written) > MovedElsewhere) {
        auto hit = NavMesh::FindNearest(position, BindExtents);
        if (!hit) {
            Unbind();
            return;
        }
        mesh = hit->mesh;
        location = hit->location;
        written = position;
    }
    if (pending) {
        PlanPath();
    }
    float deltaTime = Time::deltaTime();
    if (pathHeld && !stopped && deltaTime > 0.0f) {
        Advance(deltaTime);
    }
}

void NavMeshAgent::PlanPath()
{
    pending = false;
    auto end = mesh->FindNearest(target, DestinationExtents);
    auto path = end ? mesh->FindPath(location, *end) : std::nullopt;
    if (!path) {
        Log::Warning("NavMeshAgent: no path for \"{}\"", gameObject()->name());
        ResetPath();
        return;
    }
    corners = std::move(path->corners);
    nextCorner = corners.size() > 1 ? 1 : 0;
    pathHeld = true;
    remaining = DistanceLeft();
}

float NavMeshAgent::DistanceLeft() const
{
    if (corners.empty()) {
        return 0.0f;
    }
    if (nextCorner >= corners.size()) {
        return glm::distance(location.point, corners.back());
    }
    float distance = glm::distance(location.point, corners[nextCorner]);
    for (std::size_t i = nextCorner + 1; i < corners.size(); ++i) {
        distance += glm::distance(corners[i - 1], corners[i]);
    }
    return distance;
}

void NavMeshAgent::Advance(float deltaTime)
{
    currentSpeed = std::min(maxSpeed, currentSpeed + accelerationRate * deltaTime);
    float budget = std::min(currentSpeed * deltaTime, std::max(0.0f, DistanceLeft() - stopDistance));

    Vector3 goal = location.point;
    while (nextCorner < corners.size()) {
        Vector3 toCorner = corners[nextCorner] - goal;
        float distance = glm::length(toCorner);
        if (distance <= CornerReached) {
            goal = corners[nextCorner];
            ++nextCorner;
            continue;
        }
        if (distance > budget) {
            goal += toCorner / distance * budget;
            break;
        }
        goal = corners[nextCorner];
        budget -= distance;
        ++nextCorner;
    }

    NavMeshLocation moved = mesh->MoveAlongSurface(location, goal);
    Vector3 step = moved.point - location.point;
    currentVelocity = step / deltaTime;
    location = moved;
    transform()->position(location.point);
    written = transform()->position();
    TurnTowards(step, deltaTime);

    // The surface can refuse part of the step (a corner cut too close); plan again from where it stands.
    if (glm::distance(Vector3(moved.point.x, 0.0f, moved.point.z), Vector3(goal.x, 0.0f, goal.z)) > 0.01f) {
        pending = true;
    }

    remaining = DistanceLeft();
    if (remaining <= stopDistance + ArriveTolerance) {
        // Arrived (at the end of a partial path too): drop the path so callers see it is done.
        remaining = std::min(remaining, stopDistance);
        ResetPath();
    }
}

void NavMeshAgent::TurnTowards(Vector3 direction, float deltaTime)
{
    Vector2 flat(direction.x, direction.z);
    if (glm::length(flat) < 1e-5f) {
        return;
    }
    Vector3 forward = transform()->rotation() * Vector3(0.0f, 0.0f, 1.0f);
    float current = glm::degrees(std::atan2(forward.x, forward.z));
    float wanted = glm::degrees(std::atan2(flat.x, flat.y));
    float difference = std::remainder(wanted - current, 360.0f);
    float turn = std::clamp(difference, -turnSpeed * deltaTime, turnSpeed * deltaTime);
    transform()->rotation(glm::angleAxis(glm::radians(current + turn), Vector3(0.0f, 1.0f, 0.0f)));
}

} // namespace engine

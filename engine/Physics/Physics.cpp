// SPDX-License-Identifier: MIT
#include "engine/Physics/Physics.h"

#include "engine/Physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

// Static front to the one shared PhysicsWorld, holding no state of its own. Raycast() collects the
// full RaycastAll() result and picks from it, so it costs no less.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    return PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask)
{
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) {
        return std::nullopt;
    }
    // The empty case has returned above, so there is an element to dereference; equal distances
    // yield the first.
    return *std::min_element(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
}

Vector3 Physics::gravity()
{
    return PhysicsWorld::Get().gravity();
}

void Physics::gravity(Vector3 value)
{
    PhysicsWorld::Get().gravity(value);
}

} // namespace engine

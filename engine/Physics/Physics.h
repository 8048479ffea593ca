// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Ray.h"
#include "engine/Physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

// Queries and settings of the shared physics world. A layer mask has bit n set for objects on layer n
// (GameObject::layer, 0 to 31).
class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xffffffffu;

    static constexpr std::uint32_t LayerBit(int layer)
    {
        return layer >= 0 && layer < 32 ? 1u << static_cast<unsigned>(layer) : 0u;
    }

    // Every hit within maxDistance on the layers of layerMask, triggers included, in no particular order.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              std::uint32_t layerMask = AllLayers);
    // The nearest of those hits, or nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             std::uint32_t layerMask = AllLayers);

    static Vector3 gravity();
    static void gravity(Vector3 value);
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

namespace engine {
class Transform;
}

class Map;

// The city map as the scene holds it: the "Map" object far from the rooms, turned so that the city
// faces the house camera, and under it the "City": the ground, one model per place with the Place and
// the colliders a tap hits, and the seasonal decorations. The layout is in game/Map/README.md.
class MapTemplate {
public:
    static Map* Build(engine::Transform* parent = nullptr);

    // Far enough from the rooms that neither view ever shows the other.
    static constexpr engine::Vector3 position{0.0f, 0.0f, -200.0f};
    // The house camera looks along +x+z; turned this way the city's front (+z) faces it and its x runs
    // to the right of the screen.
    static constexpr float yaw = 225.0f;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"

#include <memory>

namespace engine {

class Mesh;

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Cone, Plane, RoundedBox };

// Meshes of the basic shapes, centred on the origin with y up, outward faces wound counter-clockwise.
// Curved shapes take the number of segments around and of rings (or steps) along their profile.
class PrimitiveMesh {
public:
    // Shared unit-sized meshes: box 1 x 1 x 1, sphere of diameter 1, capsule and cylinder of diameter 1
    // and height 2, cone of diameter 1 and height 1 (apex up), plane 1 x 1 facing up, rounded box
    // 1 x 1 x 1 with edges rounded by 0.2.
    static std::shared_ptr<Mesh> Get(PrimitiveType type);

    static std::shared_ptr<Mesh> Box(Vector3 size);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 24, int rings = 16);
    // height is the whole length, caps included; below twice the radius it is a sphere.
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 24, int rings = 8);
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    static std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 24);
    // In the x-z plane, facing +y, divided into subdivisions x subdivisions quads.
    static std::shared_ptr<Mesh> Plane(Vector2 size, int subdivisions = 1);
    static std::shared_ptr<Mesh> RoundedBox(Vector3 size, float radius, int steps = 4);
};

} // namespace engine

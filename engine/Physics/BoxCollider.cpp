// SPDX-License-Identifier: MIT
#include "engine/Physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Bullet cannot collide a box of zero thickness; a flat box becomes a very thin one.
constexpr float MinimumHalfExtent = 0.0005f;
constexpr float DefaultMargin = 0.04f;

} // namespace

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 worldScale) const
{
    Vector3 half = glm::abs(boxSize * worldScale) * 0.5f;
    half = glm::max(half, Vector3(MinimumHalfExtent));
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // The margin sits inside the box's faces; on a box thinner than twice the margin it would turn the
    // box inside out, so small boxes get a proportionally small one.
    float smallest = std::min({half.x, half.y, half.z});
    shape->setMargin(std::min(DefaultMargin, smallest * 0.5f));
    return shape;
}

std::vector<float> BoxCollider::shapeKey() const
{
    return {boxSize.x, boxSize.y, boxSize.z};
}

} // namespace engine

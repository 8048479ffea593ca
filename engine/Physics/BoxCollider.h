// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Physics/Collider.h"

namespace engine {

// A box collider: `size` edge lengths and `center` in the object's local space, scaled with the object.
class BoxCollider : public Collider {
public:
    Vector3 size() const { return boxSize; }
    void size(Vector3 value) { boxSize = value; }
    Vector3 center() const { return boxCenter; }
    void center(Vector3 value) { boxCenter = value; }

    Vector3 localCenter() const override { return boxCenter; }
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 worldScale) const override;
    std::vector<float> shapeKey() const override;

private:
    Vector3 boxSize{1.0f};
    Vector3 boxCenter{0.0f};
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

#include <memory>
#include <vector>

class btCollisionShape;

namespace engine {

class Rigidbody;

// Base of the shapes that take part in physics. A collider is in the simulation while it is live
// (enabled on an active object). Without a Rigidbody on its object or an ancestor it is static: it
// never moves by itself, other bodies bump into it, and it follows its transform if code moves it. A
// trigger reports overlaps (OnTriggerEnter / OnTriggerExit) and pushes nothing.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return trigger; }
    void isTrigger(bool value) { trigger = value; }

    // The Rigidbody on this object or the nearest ancestor that carries one; null for a static collider.
    Rigidbody* attachedRigidbody() const;

    // The shape's centre in the object's local space.
    virtual Vector3 localCenter() const = 0;
    // The shape at the object's world scale, in the collider's own frame (centred at the origin).
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vector3 worldScale) const = 0;
    // The numbers CreateShape depends on, so the world can tell when to rebuild the shape.
    virtual std::vector<float> shapeKey() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool trigger = false;
};

} // namespace engine

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace engine {
class BoxCollider;
class Rigidbody;
class Transform;
} // namespace engine

// A bomb the crane sometimes carries instead of a block. Hanging, it explodes after explodingTimer
// seconds at the cost of one health; dropped, its first collision takes the top block off the tower,
// and it is gone destroyTimer seconds after the drop either way. Built by the bomb template.
class BBBomb : public engine::Component {
public:
    // Scene data, set by the template.
    float releaseTime = 0.5f;

    engine::Transform* hookTransform() const { return hooked.get(); }
    void hookTransform(engine::Transform* value);
    bool isHanging() const { return hooked.get() != nullptr; }

    // Lets go of the hook: gravity on, collider on, only turning about z left free, one unit towards
    // the camera.
    void Release();
    // Once per bomb: its sound, the collider off, the object removed 0.1 s later.
    void DestroyBomb();

    bool hasBeenReleased() const { return released; }
    bool isDestroyed() const { return destroyed; }
    float explodingTimer() const { return explodeLeft; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Follow();
    engine::Routine RemoveLater();

    engine::Handle<engine::Transform> hooked;
    engine::Handle<engine::Rigidbody> rigidbody;
    engine::Handle<engine::BoxCollider> collider;
    float releaseLeft = 0.0f;
    float explodeLeft = 3.0f;
    float destroyLeft = 2.0f;
    bool released = false;
    bool placed = false;
    bool destroyed = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"

namespace engine {
class BoxCollider;
class GameObject;
class ParticleEmitter;
class Rigidbody;
class Transform;
} // namespace engine

// One floor of the tower, on a rigid body: it hangs from the hook until dropped, then falls, lands and,
// once it rests level, freezes in place. Its collider stays off while it hangs and lets it fall clear
// of the hook for collideTimer seconds after the drop. Built by the block templates (BBTemplates).
class BBBuildingBlock : public engine::Component {
public:
    // A block at rest within this many degrees of level freezes.
    static constexpr float levelTolerance = 1.0f;
    // Below this speed (units per second) a block counts as at rest.
    static constexpr float restSpeed = 0.4f;

    // Scene data, set by the template.
    float releaseTime = 1.0f;
    engine::Handle<engine::GameObject> body;
    engine::Handle<engine::ParticleEmitter> buildingPlaceSmoke;
    engine::Handle<engine::ParticleEmitter> buildingPlaceSparks;
    engine::Template buildingFall;

    // The hook it follows while hanging; none once dropped.
    engine::Transform* hookTransform() const { return hooked.get(); }
    void hookTransform(engine::Transform* value);
    bool isHanging() const { return hooked.get() != nullptr; }

    // Lets go of the hook: only turning about z is left free, gravity takes it, and it is moved a little
    // towards the camera so it never shares a plane with the next hanging block.
    void Release();
    // The fall effect, once: the body hides and a puff of debris plays where it was. The game manager
    // takes the block out of the tower and destroys it.
    void PlayFallEffect();
    // Destroys the block's object after `seconds`.
    void DestroyAfter(float seconds);

    bool hasBeenReleased() const { return released; }
    bool isPlaced() const { return placed; }
    // Marked static and frozen on all axes.
    bool isFrozen() const;
    float releaseTimer() const { return releaseLeft; }

    // How far the z angle (degrees, in [0, 360)) is from level, either way round: 359.5 is 0.5 off.
    static float TiltFromLevel(float zAngle);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Follow();
    void Freeze();
    void PlayPlaceEffect();
    engine::Routine DestroyLater(float seconds);

    engine::Handle<engine::Transform> hooked;
    engine::Handle<engine::Rigidbody> rigidbody;
    engine::Handle<engine::BoxCollider> collider;
    float releaseLeft = 0.0f;
    float collideTimer = 0.5f;
    bool released = false;
    bool placed = false;
    bool isParticlePlayed = false;
    bool isFallParticlePlayed = false;
    bool solid = false;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "framework/Management/Audio/AudioManager.h"

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

class CharacterAnimator;
class CharacterBody;
class CJMapGenerator;

// The pet on the waterfall: it bounces by itself whenever it falls onto a log (higher on a spring,
// through a trap), is steered sideways, comes back in on the other side when it leaves the screen, and
// ends the round once when it falls 45 below the camera or a bird catches it outside a spring boost.
// Moves on the physics step, by its own speed and gravity; the logs are found by a ray, not by contacts.
class CJPlayerCharacter : public engine::Component {
public:
    static constexpr float defaultGravity = -30.0f;
    // Heights of the bounce apex over the landing point, through v = sqrt(2 g h).
    static constexpr float bounceHeight = 10.0f;
    static constexpr float springHeight = 35.0f;
    // The ray starts this far above the pet's feet and ends at them.
    static constexpr float groundRay = 2.0f;
    static constexpr float edge = 10.0f;
    // The share of its distance past the edge at which the pet comes back in on the other side.
    static constexpr float wrapShare = 0.9f;
    static constexpr float deathDepth = 45.0f;
    static constexpr float endDrop = 50.0f;
    static constexpr float trapSoundCooldown = 1.0f;

    enum SoundEffect { BounceSound = 0, SpringSound = 1, TrapSound = 2 };

    // Scene data.
    float movementSpeed = 1.0f;
    std::uint32_t layerMask = 0;
    engine::Handle<engine::Transform> gameCamera;
    engine::Handle<CJMapGenerator> mapGenerator;
    std::vector<Orvalis::AudioManager::Clip> soundEffects;
    engine::Handle<CharacterBody> characterBody;
    engine::Handle<CharacterAnimator> characterAnimator;

    bool isGameEnded = false;
    bool isDead = false;
    bool isSpring = false;
    bool isJumping = false;
    float gravity = defaultGravity;
    float sfxCooldown = 0.0f;

    float verticalSpeed() const { return velocityY; }
    void verticalSpeed(float value) { velocityY = value; }
    float horizontalDirection() const { return steering; }
    void horizontalDirection(float value) { steering = value; }

    void SetHorizontalDirection(float direction) { steering = direction; }
    bool CheckSpringBoost() const { return isSpring; }
    // One more coin for the round.
    void AddCoin();
    // Ends the round, once: the pet drops out of sight and the host settles at once.
    void EndGame();
    void Die() { EndGame(); }

    // The collider the ground ray meets, if any: the nearest one within groundRay above the feet.
    engine::Collider* GetGroundInfo() const;
    bool IsGrounded() const { return GetGroundInfo() != nullptr; }

protected:
    void FixedUpdate() override;
    void Update() override;

private:
    // Bounces off (or falls through) what the ground ray met.
    void Jump(engine::Collider* ground);
    void Bounce(float height, int sound, bool spring);
    void PlaySound(int index) const;

    float velocityY = 0.0f;
    float steering = 0.0f;
};

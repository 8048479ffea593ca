// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Math.h"
#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <cstdint>
#include <memory>

class CharacterAnimator;

namespace engine {
class Transform;
}

// The pet on the road: hops one step at a time on a tap or a swipe, scores the distance it reaches,
// picks up the coins it walks under, loses health to cars and dies when the camera catches it, when
// it falls, or when its health is gone. On the pet object of the Highway scene.
class FRPlayerCharacter : public engine::Component {
public:
    // A direction a swipe is rounded to.
    enum class Direction { Right, Up, Left, Down };

    static bool alive() { return _alive; }

    // The four-way direction of a unit swipe: sectors turned 5° anticlockwise from the diagonals, so
    // their borders lie at 40, 130, 220 and 310 degrees.
    static Direction RoundDirection(engine::Vector2 swipe);
    // The score a hop starting at `z` gives over the score held: one point per three units of the
    // best starting z, never less than held.
    static int ScoreAfterHop(float z, int held);

    // A hop one step forward, when the round runs and no hop is under way.
    void Advance();
    // A hop in the swipe's direction; sideways only inside the road's half-width.
    void Move(engine::Vector2 swipe);
    // A car's hit: loses `damage` health and dies when none is left. A pet already dead takes none.
    void TakeDamage(int damage);

    bool canMove() const { return movable; }
    int currentHealth() const { return health; }

    // Scene data.
    std::uint32_t coinLayer = 0;
    std::shared_ptr<engine::AudioClip> dieClip;
    int maxHealth = 3;
    float distanceMove = 3.0f;
    float moveTime = 0.2f;
    float cameraHolderOffset = 2.0f;
    float limitX = 6.0f;
    void animator(CharacterAnimator* value);
    void cameraHolder(engine::Transform* value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool MayMove() const;
    void MoveTo(engine::Vector3 target);
    void PickUpCoins();
    void Die(const char* cause);

    inline static bool _alive = false;
    engine::Handle<CharacterAnimator> animatorHandle;
    engine::Handle<engine::Transform> rig;
    engine::Subscription tapped;
    engine::Subscription swiped;
    bool movable = true;
    int health = 0;
};

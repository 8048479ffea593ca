// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Handle.h"
#include "framework/Base/Singleton.h"
#include "game/Pet/MovementMode.h"

#include <functional>

namespace engine {
class NavMeshAgent;
}

class CharacterAnimator;
class CharacterBody;
class CharacterDeath;

// The house pet: walks or runs over the navigation mesh to a point and then turns to a facing, turns
// on the spot, and jumps in an arc onto or off a piece of furniture. One movement callback at a time:
// a newer Move drops the older one's.
class Character : public Orvalis::Singleton<Character> {
public:
    using Callback = std::function<void()>;

    // Closer than this to the destination, a Move only turns.
    static constexpr float arrivedDistance = 0.1f;

    void Move(MovementMode mode, engine::Vector3 position, float rotation, Callback callback);
    // enableAgent false leaves the navigation mesh (onto furniture); true lands back on it.
    void Jump(bool enableAgent, engine::Vector3 position, float rotation, float height, Callback callback);
    // Matches the death screen to the death state, dresses the pet from the saved game and calls back.
    void Setup(Callback callback);

    engine::NavMeshAgent* agent() const;
    CharacterBody* body() const;
    CharacterAnimator* animator() const;
    CharacterDeath* deathController() const;
    bool hasPath() const { return moving; }

    // Scene values.
    float walkingSpeed = 1.2f;
    float runningSpeed = 2.4f;
    float rotationTime = 0.25f;
    float jumpTime = 0.6f;
    void body(CharacterBody* value);
    void animator(CharacterAnimator* value);

protected:
    void Update() override;

private:
    void Rotate(float rotation, Callback callback);

    mutable engine::Handle<engine::NavMeshAgent> agentCache;
    mutable engine::Handle<CharacterDeath> deathCache;
    engine::Handle<CharacterBody> bodyComponent;
    engine::Handle<CharacterAnimator> animatorComponent;
    bool moving = false;
    float targetRotation = 0.0f;
    Callback currentMovementCallback;
};

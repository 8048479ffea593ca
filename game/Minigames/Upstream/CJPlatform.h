// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace engine {
class Animator;
class ParticleEmitter;
class Transform;
} // namespace engine

class CJMapGenerator;

// One log of the waterfall: what the pet does when it lands on it is decided by its `type`; a
// Moving log slides from side to side and turns back at the edges and at the other logs of its row,
// OneUse and Trap logs break once, and every log goes once the camera has left it 20 below. A child of
// the map generator, which made it from a template.
class CJPlatform : public engine::Component {
public:
    enum class Type { Normal = 0, Trap = 1, Spring = 2, OneUse = 3, Moving = 4 };

    // World units per second for each unit of movementDirection.
    static constexpr float slideSpeed = 2.0f;
    static constexpr float edge = 10.0f;
    static constexpr float reverseCooldown = 0.5f;
    // Below the camera by this much a log is out of sight for good.
    static constexpr float destroyBelow = 20.0f;
    // Seconds between a log's break and its end, for its animation to play.
    static constexpr float breakTime = 1.5f;
    static constexpr const char* breakTrigger = "JumpTrigger";

    Type type = Type::Normal;
    float movementDirection = 1.0f;
    float movementCooldown = reverseCooldown;
    bool isParticlePlayed = false;
    bool isLogBroken = false;

    // Scene data, given by the log's template.
    engine::Handle<engine::ParticleEmitter> logFall;
    engine::Handle<engine::ParticleEmitter> logBreak;
    engine::Handle<engine::Transform> logBody;

    // Breaks a OneUse or Trap log (once): its animation starts and it is gone breakTime later.
    void CheckOneUse();
    // Plays the effect once per log: the one-use log's fall, or the trap's break.
    void PlayParticle(engine::ParticleEmitter* effect);

protected:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // What a contact does: the log turns back (a sliding one also swings its body round).
    void Bump();
    // A sliding log meeting another log of its row bumps it, as a contact would.
    void BumpIntoRowMates();
    // The log turns the other way into the water, as if it had swung round.
    void MirrorBody();
    CJMapGenerator* generator() const;
};

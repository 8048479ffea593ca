// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace engine {
class ParticleEmitter;
}

// A falling cake: while it falls, its trigger box kills the pet it touches and lifts the pickups it
// meets. Once the cake has landed it is switched off with its box, so a landed cake is harmless.
class TETrap : public engine::Component {
public:
    static constexpr int landingBurst = 14;
    // Physics steps a landed cake stays armed. A fast cake moves further in one frame than the pet is
    // tall, so the one sure meeting is where it comes to rest, on the pet's feet: the physics must see
    // that place at least once before the cake goes harmless.
    static constexpr int armedSteps = 2;

    // Scene data: the landing effect.
    engine::Handle<engine::ParticleEmitter> particle;

    void StartParticle();
    // The cake has landed: after `armedSteps` more physics steps it and its box switch off.
    void Disarm();
    bool landed() const { return stepsLeft >= 0; }

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    int stepsLeft = -1;
};

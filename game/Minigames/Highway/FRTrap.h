// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/Routine.h"
#include "engine/Scene/Component.h"

namespace engine {
class Collider;
}

// A car: drives along its own forward axis at its lane's speed, hurts the pet it runs into, and is
// gone 15 seconds after it set off. On every car template, beside a trigger collider.
class FRTrap : public engine::Component {
public:
    static constexpr float lifetime = 15.0f;

    // Units per second, given by the lane.
    float speed = 0.0f;

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine Expire();
};

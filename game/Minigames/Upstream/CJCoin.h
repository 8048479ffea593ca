// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

// A coin over a log: the pet that touches it gets one coin for the round and the coin is gone. It
// spins slowly so it catches the eye. A child of the map generator.
class CJCoin : public engine::Component {
public:
    // Degrees per second about the vertical axis.
    static constexpr float spinSpeed = 90.0f;

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

class CJPlayerCharacter;

// Steers the pet from the pointer's movement: each delta outside the interface becomes the pet's
// sideways input, and a still pointer (a zero delta) stops it.
class CJPlayerController : public engine::Component {
public:
    // Deltas are measured against a screen this wide, so a drag across the same share of the screen
    // steers alike on every device.
    static constexpr float referenceWidth = 540.0f;

    engine::Handle<CJPlayerCharacter> playerCharacter;

    void OnDelta(engine::Vector2 delta);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription deltas;
};

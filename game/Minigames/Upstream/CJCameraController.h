// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace engine {
class Transform;
}

class CJPlayerCharacter;

// Follows the pet up the waterfall, never down, so the height reached is the score; past a height of
// 70 the backdrop glides along behind the pet.
class CJCameraController : public engine::Component {
public:
    static constexpr float backgroundFrom = 70.0f;
    static constexpr float backgroundDepth = 30.0f;
    static constexpr float backgroundSmoothing = 0.2f;

    engine::Handle<engine::Transform> gameCamera;
    engine::Handle<engine::Transform> background;
    engine::Handle<CJPlayerCharacter> playerCharacter;

protected:
    void Update() override;

private:
    engine::Vector3 velocity{0.0f};
};

// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace engine {
class Transform;
}

// The pet's round blob shadow: stays on the ground under the pet, also in the air of a hop.
class FRShadow : public engine::Component {
public:
    static constexpr float groundLift = 0.01f;

    // Scene data.
    void player(engine::Transform* value);

protected:
    void LateUpdate() override;

private:
    engine::Handle<engine::Transform> pet;
};

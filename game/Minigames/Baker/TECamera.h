// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

class TESpawn;

// The Baker camera: rises smoothly to keep `offset` above the lowest pedestal the waves have seen,
// and never comes down. It keeps its x, z and view.
class TECamera : public engine::Component {
public:
    static constexpr float smoothTime = 1.2f;

    // Scene data.
    engine::Handle<TESpawn> spawn;
    float offset = 9.0f;

    float positionY() const { return highest; }

protected:
    void Update() override;

private:
    float highest = 0.0f;
    engine::Vector3 velocity{0.0f};
};

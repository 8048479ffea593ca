// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

#include <vector>

namespace engine {
class GameObject;
}

// A pavement row's clutter: one of its hidden props on each side of the road is shown when the row is
// made, so no two pavements look alike.
class FRPavement : public engine::Component {
public:
    // Template data.
    std::vector<engine::Handle<engine::GameObject>> dirtsRight;
    std::vector<engine::Handle<engine::GameObject>> dirtsLeft;

protected:
    void Start() override;
};

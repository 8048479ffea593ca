// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

// The house scene's entry: before the scene's first frame it caps the frame rate and starts the
// application's start-up, whose end hands over to the house scene's set-up.
class ApplicationInitializer : public engine::Component {
public:
    static constexpr int frameRate = 30;

protected:
    void Start() override;
};

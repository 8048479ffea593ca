// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "framework/Base/IInitializable.h"

// A start-up service that never answers. Last in the list it keeps start-up waiting with the progress
// screen up, as a service that does not answer would; pibo's --hold-startup adds it so that screen can
// be looked at.
class StartupHold : public engine::Component, public Orvalis::IInitializable {
public:
    void Initialize(Callback callback) final;
};

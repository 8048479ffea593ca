// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

class CharacterBody;

// The Highway round's switch: off while the host's start screen shows, on once the player pressed
// Play, when it also dresses the scene's pet in the saved look. One in the Highway scene.
class FRGameManager : public engine::Component {
public:
    static bool initialized() { return _initialized; }

    // Scene data.
    void characterBody(CharacterBody* value);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnInitialize();
    void Dress();

    inline static bool _initialized = false;
    engine::Handle<CharacterBody> body;
    engine::Subscription started;
};

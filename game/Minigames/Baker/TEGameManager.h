// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

class CharacterBody;
class TESpawn;

// Starts a round of Baker when the host says so: dresses the baker from the saved look and lays out
// the first pickups. Until then nothing in the scene moves: swipes and waves wait on `initialized`.
// One per Baker scene.
class TEGameManager : public engine::Component {
public:
    // Whether the round has started. Static because the pet and the spawner only ever live in one
    // Baker scene at a time.
    static bool initialized() { return started; }
    static void initialized(bool value) { started = value; }

    // Scene data.
    engine::Handle<CharacterBody> characterBody;
    engine::Handle<TESpawn> spawn;

    // The host's start signal.
    void OnInitialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    inline static bool started = false;
    engine::Subscription roundStart;
};

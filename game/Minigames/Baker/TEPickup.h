// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "game/Minigames/Baker/TEIObtainable.h"

class TEPlayerCharacter;
class TESpawn;

// What the two pickups share: the pedestal place they hold, rising with a cake that falls on them,
// and being taken once by a living pet (never by one that died on its way there, so nothing is paid
// after the round has been settled).
class TEPickup : public engine::Component, public TEIObtainable {
public:
    void SetPositionIndex(int index, TESpawn* spawner) override;

    engine::Handle<TESpawn> spawn;
    int scorePositionIndex = -1;

protected:
    // Pays the host and lets the pet count it; the place is freed and the pickup destroyed after.
    virtual void Take(TEPlayerCharacter& pet) = 0;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    bool taken = false;
};

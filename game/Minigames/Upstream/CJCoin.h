// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Component.h"

// A coin over a log: the pet that touches it gets one coin for the round and the coin is gone. A
// child of the map generator.
class CJCoin : public engine::Component {
protected:
    void OnTriggerEnter(engine::Collider* other) override;
};

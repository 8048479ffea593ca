// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Routine/Routine.h"
#include "engine/Scene/Component.h"

// The puff of dust and debris where a lost block was, on an object of its own so it outlives the block.
// It removes itself once the puff has settled. Built by the fall-effect template.
class BBFallEffect : public engine::Component {
public:
    static constexpr float lifetime = 1.5f;

    // Bursts every emitter of the effect and removes the object `lifetime` seconds later.
    void Play();

private:
    engine::Routine RemoveLater();
};

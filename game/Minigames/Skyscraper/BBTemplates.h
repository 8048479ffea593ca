// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Template.h"

#include <vector>

// The templates Skyscraper spawns during a round: the tower's floors, the bomb, the coin and the puff of
// a lost block, each a rigid body (or trigger) over its model from assets/Models/Skyscraper.
class BBTemplates {
public:
    // A floor of the tower: 1 unit tall, so the tower rises one unit per block.
    static constexpr engine::Vector3 blockSize{2.2f, 1.0f, 2.0f};
    static constexpr float bombSize = 0.8f;
    static constexpr float coinSize = 0.7f;

    // The ground floor first (the tower's first block), then the floors the crane picks from.
    static std::vector<engine::Template> Blocks();
    static engine::Template Bomb();
    static engine::Template Coin();
    static engine::Template Fall();
};

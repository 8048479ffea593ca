// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Scene/Template.h"

#include <vector>

// The templates of the waterfall's props: the five logs in the order the map generator's kind roll
// indexes them, the coin and the bird, each a model of Models/Upstream with its component, collider
// and effects.
class UpstreamTemplates {
public:
    // Physics layers of the props; the pet's ground ray looks at platformLayer only.
    static constexpr int platformLayer = 8;
    static constexpr int pickupLayer = 9;
    static constexpr int playerLayer = 10;

    // The log's collider: it matches the models' logs, whose top is 0.45 over their origin.
    static constexpr float logLength = 3.4f;
    static constexpr float logThickness = 0.9f;

    static void Register();
    // Normal, OneUse, Moving, Trap, Spring: the first three never let the pet fall, so a row's safe
    // log is one of them.
    static std::vector<engine::Template> Logs();
    static engine::Template Coin();
    static engine::Template Bird();
};

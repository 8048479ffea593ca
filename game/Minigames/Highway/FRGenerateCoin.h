// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Template.h"

#include <vector>

// A row's coins: when the road makes the row it rolls for a coin at one of the row's coin places, and
// the row's own counters (stepped by every score the round makes while the row lives) shift the odds.
// On every row template.
class FRGenerateCoin : public engine::Component {
public:
    // Steps the counters, then draws from 0 to range + probabilityProgress (excluded) and places a coin
    // on a draw of 0. Returns whether a coin was placed.
    bool Roll(int range);
    // The counters' step alone: every 15 steps the odds improve by 5, down to a progress of -504.
    void StepCounters();

    // Template data.
    engine::Template coinPrefab;
    std::vector<float> coinPosition;
    int probabilityProgress = 0;
    int scoreToIncrease = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription scored;
};

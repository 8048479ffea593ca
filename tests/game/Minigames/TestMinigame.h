// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Core/Subscription.h"
#include "engine/Scene/Component.h"
#include "game/Minigames/MinigameManager.h"

// A minigame for the host's tests: it starts on the host's signal and scores, collects coins and ends
// when the test says so, reporting only through the host as a real minigame does.
class TestMinigame : public engine::Component {
public:
    int rounds = 0;

    void Score(int value) { MinigameManager::instance()->score(value); }
    void Coins(int value) { MinigameManager::instance()->coins(value); }
    void Finish(float delay) { MinigameManager::instance()->End(delay); }

protected:
    void OnEnable() override
    {
        started = MinigameManager::OnInitialize.Add([this] { ++rounds; });
    }
    void OnDisable() override { started.Reset(); }

private:
    engine::Subscription started;
};

// SPDX-License-Identifier: MIT
#include "game/Game/HouseSwipes.h"

#include "game/Game/RoomSwipe.h"
#include "game/Management/InputManager.h"
#include "game/Tutorial/TutorialManager.h"

void HouseSwipes::house(House& value)
{
    swipe = std::make_shared<RoomSwipe>(value);
}

void HouseSwipes::OnEnable()
{
    swipes = InputManager::OnDeltaDrag.Add([this](engine::Vector2 direction) {
        if (swipe && !TutorialManager::instance()->isTutorial()) {
            (void)swipe->Apply(direction);
        }
    });
}

void HouseSwipes::OnDisable()
{
    swipes.Reset();
}
